#pragma once
// The physics system of the engine: one Bullet world, stepped once per fixed step (0.02 s) after the
// components' FixedUpdate. Each step it brings the world up to date with the scene (transforms that
// moved teleport their bodies; new, removed, scaled or re-layered colliders), steps Bullet once, writes
// the poses of the moving bodies back to their transforms, then sends the collision and trigger events
// of the step (enter, stay, exit) to every component of both objects. Handlers run outside Bullet: they
// may create, move, deactivate and destroy bodies. An object being destroyed gets no events and leaves
// the world at the next step.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/app/EngineSystem.h"
#include "engine/physics/Physics.h"

namespace qx {

class LayerCollisionMatrix;

namespace detail {
class WorldImpl;
}

class PhysicsWorld final : public EngineSystem {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  // The world of the running engine; null when none runs.
  static PhysicsWorld* Current();

  void FixedStep(float seconds) override;
  void AfterSceneLoad() override;

  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask);
  std::vector<RaycastHit> SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                        float maxDistance, uint32_t layerMask);
  std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                    uint32_t layerMask);
  void SyncTransforms();

  // Read from the project settings at the first step or scene load; changes apply at the next sync.
  LayerCollisionMatrix& layerCollisions();

  // Objects in the Bullet world: bodies, and colliders with their own object (static ones, triggers).
  int bodyCount() const;
  int staticOrTriggerCount() const;
  // Touching pairs whose sides both sleep: set aside, they cost nothing per step.
  size_t restingPairCount() const;

  detail::WorldImpl& impl() { return *impl_; }

 private:
  void ReadProjectSettingsOnce();

  std::unique_ptr<detail::WorldImpl> impl_;
  bool settingsRead_ = false;
};

}  // namespace qx
