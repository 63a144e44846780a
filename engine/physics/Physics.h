#pragma once
// Queries of the running engine's physics world, and its layer collision matrix. Every query first
// brings the world up to date with the scene (moved transforms, new and removed colliders), tests the
// exact shapes, and leaves trigger colliders out. The pointers returned are valid until the end of the
// frame; hold Ref<T> to keep them longer.

#include <cstdint>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

namespace qx {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the body the collider moves with; null for a static one
  Transform* transform = nullptr;  // the collider's transform
  glm::vec3 point{0.0f};           // world space, on the collider's surface
  glm::vec3 normal{0.0f};          // unit, the surface normal against the cast
  float distance = 0.0f;           // along the cast direction
};

class Physics {
 public:
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // Colliders of the layers in `layerMask` that overlap (or touch) the sphere, in creation order.
  static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                              uint32_t layerMask = kAllLayers);
  // Every collider the sphere meets moving from `origin` along `direction` for `maxDistance`, nearest
  // first (ties in creation order). Colliders the sphere overlaps at the origin come first, at distance
  // zero with the normal against the direction. A zero direction casts nothing.
  static std::vector<RaycastHit> SphereCastAll(const glm::vec3& origin, float radius,
                                               const glm::vec3& direction, float maxDistance = kInfinity,
                                               uint32_t layerMask = kAllLayers);
  // The first collider along the ray; colliders that contain the origin are not hit.
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance = kInfinity, uint32_t layerMask = kAllLayers);

  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  // Brings the world up to date with the scene now; the step and the queries do it themselves.
  static void SyncTransforms();
};

}  // namespace qx
