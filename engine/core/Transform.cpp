/*
 * Keeps each object's pose relative to its parent and derives the world pose from it. Setters
 * store local values and call MarkDirty on the subtree; localToWorldMatrix rebuilds a matrix when
 * it is next asked for. World setters first convert their input through the parent, and Translate,
 * Rotate, RotateAround and LookAt are built on those setters. SetParent changes the links and
 * tells the scene and the object about it.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace qx {
namespace {

// Maps an angle into [0, 360): -30 becomes 330. Values within 1e-4 of a full turn become 0, so
// rounding noise such as -0.00001 does not show up as 360.
float NormalizeDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  if (wrapped >= 360.0f - 1e-4f) wrapped = 0.0f;
  return wrapped;
}

}  // namespace

glm::quat QuatFromEuler(const glm::vec3& degrees) {
  const glm::vec3 radians = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(radians.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(radians.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
  // Applied right to left: Z first, then X, then Y. EulerFromQuat takes apart this same order, so
  // the two must change together.
  return qy * qx * qz;
}

glm::vec3 EulerFromQuat(const glm::quat& rotation) {
  // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float r12 = m[2][1];
  // Rounding can push the entry slightly past 1, where asin would return NaN.
  const float sinX = std::clamp(-r12, -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y;
  float z;
  // The limit lies at about 89.2 degrees of pitch. Beyond it both arguments of the atan2 calls
  // come close to zero and the angles would be mostly noise.
  if (std::abs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: only Y - Z (or Y + Z) is defined; put it all in Y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {NormalizeDegrees(glm::degrees(x)), NormalizeDegrees(glm::degrees(y)),
          NormalizeDegrees(glm::degrees(z))};
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// Goes down one name per step and takes the first child that matches, active or not. An empty path
// gives null, not this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (Transform* child : at->children_) {
      if (child->object().name() == name) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

Transform* Transform::root() {
  Transform* at = this;
  while (at->parent_) at = at->parent_;
  return at;
}

// A transform counts as its own child here, which lets SetParent refuse itself as parent with the
// same test.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* at = this; at; at = at->parent_) {
    if (at == &ancestor) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  // Clamped after the removal, so the index is the final position: in A, B, C, index 2 for A gives
  // B, C, A. Anything larger also means last.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this)) {
    assert(!"SetParent would make a cycle");
    return;
  }
  // The world pose is read while the old parent is still linked; after the detach these calls
  // would give a different result.
  const glm::vec3 worldPosition = position();
  const glm::quat worldRotation = rotation();
  const glm::vec3 worldScale = lossyScale();
  const bool wasRoot = parent_ == nullptr;
  DetachFromParent();
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  object().scene().OnParentChanged(object(), wasRoot);
  if (worldPositionStays) {
    const glm::quat parentRotation = parent ? parent->rotation() : glm::quat(1, 0, 0, 0);
    const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
    localPosition_ = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
    localRotation_ = glm::normalize(glm::inverse(parentRotation) * worldRotation);
    // Undoes the parent's scale axis by axis: world scale 2 under a parent of scale 4 becomes 0.5.
    // An axis the parent flattens to 0 cannot be recovered and gets 0.
    localScale_ = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                            parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                            parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f);
  }
  MarkDirty(true);
  // Comes last, when links, root list and pose already describe the new place.
  object().RefreshActiveInHierarchy(!parent || parent->object().activeInHierarchy());
}

// Visits the whole subtree even where it is already dirty, since poseVersion_ has to rise for each
// counted move. Every change to a local value or to the parent must end here, or cached matrices
// go stale.
void Transform::MarkDirty(bool countAsMove) {
  worldDirty_ = true;
  if (countAsMove) ++poseVersion_;
  for (Transform* child : children_) child->MarkDirty(countAsMove);
}

void Transform::SetLocalPosition(const glm::vec3& position) {
  localPosition_ = position;
  MarkDirty(true);
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
  localRotation_ = glm::normalize(rotation);
  MarkDirty(true);
}

void Transform::SetLocalScale(const glm::vec3& scale) {
  localScale_ = scale;
  MarkDirty(true);
}

const glm::mat4& Transform::localToWorldMatrix() const {
  if (worldDirty_) {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    // Asking the parent first brings all dirty ancestors up to date on the way.
    localToWorld_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldDirty_ = false;
  }
  return localToWorld_;
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

// Composed from the quaternions up to the root and not read from the matrix, whose axes also
// contain scale.
glm::quat Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

// A plain product per axis; the skew that a rotated child gets under an unevenly scaled parent is
// not represented.
glm::vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const glm::vec3& position) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
  MarkDirty(true);
}

void Transform::SetRotation(const glm::quat& rotation) {
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
  MarkDirty(true);
}

// Sets both parts with a single MarkDirty, so poseVersion_ rises by one and not by two.
void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
  MarkDirty(true);
}

void Transform::SetWorldPoseSilently(const glm::vec3& position, const glm::quat& rotation) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
  // Matrices are still rebuilt, but poseVersion_ stays the same for the whole subtree, so the
  // change does not count as a move.
  MarkDirty(false);
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
}

// Turns without scaling or shifting, so the length of the vector is kept.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
  return glm::inverse(rotation()) * world;
}

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
  SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
  const glm::quat turn = QuatFromEuler(eulerDegrees);
  if (worldSpace) {
    // A turn on the left acts about the world axes; on the right, as below, about the object's own
    // axes.
    SetRotation(turn * rotation());
  } else {
    SetLocalRotation(localRotation_ * turn);
  }
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
  if (glm::length(axis) < 1e-6f) return;
  const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  // Swings the offset from the point and turns the object by the same angle. From (1, 0, 0), 90
  // degrees about Y around the origin leads to (0, 0, -1).
  SetPositionAndRotation(point + turn * (position() - point), turn * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 direction = target - position();
  // A target at the object's own position gives no direction, so the rotation stays as it is.
  if (glm::length(direction) < 1e-6f) return;
  const glm::vec3 forwardAxis = glm::normalize(direction);
  glm::vec3 rightAxis = glm::cross(worldUp, forwardAxis);
  // The cross product vanishes when the view runs along worldUp. The Z axis then stands in; if the
  // view runs along Z as well, X is taken as right.
  if (glm::length(rightAxis) < 1e-6f) rightAxis = glm::cross(glm::vec3(0, 0, 1), forwardAxis);
  if (glm::length(rightAxis) < 1e-6f) rightAxis = glm::vec3(1, 0, 0);
  rightAxis = glm::normalize(rightAxis);
  const glm::vec3 upAxis = glm::cross(forwardAxis, rightAxis);
  // The columns are the world directions of local X, Y and Z, so forward() then points at the
  // target.
  SetRotation(glm::quat_cast(glm::mat3(rightAxis, upAxis, forwardAxis)));
}

}  // namespace qx
