#pragma once
// What a collision handler is told about the contact of its collider with another one. Built for each
// call after the physics step; the pointers are valid for the call only (hold Ref<T> to keep them).

#include <vector>

#include <glm/glm.hpp>

namespace qx {

class Collider;
class Object;
class Rigidbody;
class Transform;

struct ContactPoint {
  glm::vec3 point{0.0f};    // world space, between the two surfaces
  glm::vec3 normal{0.0f};   // unit, from the other collider toward this one
  float separation = 0.0f;  // negative while the surfaces overlap
};

struct Collision {
  Collider* collider = nullptr;      // the other collider
  Rigidbody* rigidbody = nullptr;    // the body the other collider moves with; null for a static one
  Object* object = nullptr;          // the other collider's object
  Transform* transform = nullptr;    // and its transform
  Collider* thisCollider = nullptr;  // the receiving side's collider
  // This side's velocity minus the other's, as they met (before the step resolved the contact).
  glm::vec3 relativeVelocity{0.0f};
  // Total impulse the step applied to this side to resolve the contact (N s).
  glm::vec3 impulse{0.0f};
  std::vector<ContactPoint> contacts;

  int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace qx
