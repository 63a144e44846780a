/*
 * Translates vectors, quaternions and rigid transforms between the two libraries and takes
 * component-wise bounds of Bullet vectors.
 */
#pragma once
// Conversions between glm and Bullet, for the physics sources only.

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace qx::detail {

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Bullet's constructor takes w last, glm's takes it first.
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform ToBt(const glm::vec3& position, const glm::quat& rotation) {
  return btTransform(ToBt(rotation), ToBt(position));
}

// Works per component: (1, 5, 0) and (2, 3, 0) give (1, 3, 0).
inline btVector3 Lowest(btVector3 a, const btVector3& b) {
  a.setMin(b);
  return a;
}
inline btVector3 Highest(btVector3 a, const btVector3& b) {
  a.setMax(b);
  return a;
}

}  // namespace qx::detail
