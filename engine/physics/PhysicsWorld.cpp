/*
 * Plugs the physics simulation into the engine and forwards the simulation work to
 * detail::WorldImpl. A static initialiser registers the system with a factory that creates the
 * PhysicsWorld for an engine. Scene loads and fixed steps both trigger the single reading of the
 * project's layer collisions, whichever comes first; the queries and counts pass straight through.
 */
#include "engine/physics/PhysicsWorld.h"

#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/physics/detail/WorldImpl.h"

namespace qx {
namespace {

// After the systems that read input; the order only matters within a step.
constexpr int kPhysicsOrder = 100;

// The constant exists for its initialiser, which registers the factory during static
// initialisation; its value carries no information.
[[maybe_unused]] const bool registered = [] {
  SystemRegistry::Register({"Physics", kPhysicsOrder, [](Engine& engine) -> std::unique_ptr<EngineSystem> {
                              return std::make_unique<PhysicsWorld>(engine);
                            }});
  return true;
}();

}  // namespace

PhysicsWorld::PhysicsWorld(Engine&) : impl_(std::make_unique<detail::WorldImpl>()) {}

// Defined here because unique_ptr needs the complete WorldImpl to delete it, and the header only
// declares that class.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Current() {
  Engine* engine = Engine::Current();
  return engine ? engine->GetSystem<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::FixedStep(float seconds) {
  ReadProjectSettingsOnce();
  impl_->Step(seconds);
}

void PhysicsWorld::AfterSceneLoad() { ReadProjectSettingsOnce(); }

void PhysicsWorld::ReadProjectSettingsOnce() {
  // The layer names come with the project settings, which the engine reads before the first scene.
  if (settingsRead_) return;
  // Set before the reading, so a missing or faulty file is tried once and not logged again at
  // every step.
  settingsRead_ = true;
  if (!Resources::Exists<TextAsset>("ProjectSettings")) return;
  auto file = Resources::Load<TextAsset>("ProjectSettings");
  if (!file) {
    Log::Error(file.error());
    return;
  }
  // The false turns exceptions off: malformed text yields a discarded value, tested next.
  const auto settings = nlohmann::json::parse(file.value()->text, nullptr, false);
  if (settings.is_discarded()) return;  // the engine reports a broken settings file itself
  if (auto read = impl_->layers().Read(settings); !read) Log::Error(read.error());
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius,
                                                   uint32_t layerMask) {
  return impl_->OverlapSphere(center, radius, layerMask);
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const glm::vec3& origin, float radius,
                                                    const glm::vec3& direction, float maxDistance,
                                                    uint32_t layerMask) {
  return impl_->SphereCastAll(origin, radius, direction, maxDistance, layerMask, true);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, uint32_t layerMask) {
  // A ray is a sphere of radius zero. The last argument differs from the one in SphereCastAll
  // because a ray does not hit colliders that contain its origin, while a sphere cast reports
  // overlaps at the start.
  auto hits = impl_->SphereCastAll(origin, 0.0f, direction, maxDistance, layerMask, false);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

void PhysicsWorld::SyncTransforms() { impl_->Sync(); }

LayerCollisionMatrix& PhysicsWorld::layerCollisions() { return impl_->layers(); }

int PhysicsWorld::bodyCount() const { return impl_->bodiesInWorld(); }

int PhysicsWorld::staticOrTriggerCount() const { return impl_->ownObjectsInWorld(); }

size_t PhysicsWorld::restingPairCount() const { return impl_->restingPairs(); }

}  // namespace qx
