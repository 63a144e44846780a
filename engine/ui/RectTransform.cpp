/*
 * Computes a rectangle from its anchors, size and parent, and writes the resulting x and y to the
 * Transform. Sizes are worked out on demand up the parent chain, while positions reach the
 * Transform through Refresh, which also records what it wrote. AdoptOutsideMove compares that
 * record with the Transform's present position to spot moves made elsewhere. Changes to size,
 * anchors or pivot are passed down to the children, whose reference points depend on them.
 */
#include "engine/ui/RectTransform.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace qx {

QX_REGISTER_COMPONENT(RectTransform) {
  using Access = detail::RectTransformFieldAccess;
  // Member pointers bypass the setters, so a field written this way reaches the Transform only at
  // a later Refresh.
  type.Field("anchorMin", Access::kAnchorMin)
      .Field("anchorMax", Access::kAnchorMax)
      .Field("pivot", Access::kPivot)
      .Field("anchoredPosition", Access::kAnchoredPosition)
      .Field("sizeDelta", Access::kSizeDelta);
}

RectTransform& RectTransform::Of(Object& object) {
  if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
  return *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
  const Transform* parent = transform().parent();
  return parent ? parent->object().GetComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::size() const {
  const RectTransform* parent = parentRect();
  const glm::vec2 parentSize = parent ? parent->size() : glm::vec2(0.0f);
  // A parent 800 wide, anchors at 0.25 and 0.75 and a sizeDelta of -20 give 800 * 0.5 - 20 = 380.
  // With equal anchors or no parent rectangle, sizeDelta alone is the size.
  return parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rect() const {
  const glm::vec2 extent = size();
  return {-pivot_ * extent, extent};
}

glm::vec2 RectTransform::AnchorReference() const {
  const RectTransform* parent = parentRect();
  if (!parent) return glm::vec2(0.0f);
  const Rect parentRectangle = parent->rect();
  // Anchors 0.25 and 0.75 with pivot 0 pick 0.25; in a parent 800 wide with a centred pivot that
  // is -400 + 200 = -200.
  const glm::vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return parentRectangle.min + parentRectangle.size * anchor;
}

void RectTransform::AdoptOutsideMove() {
  // Before the first refresh there is no record to compare with, so the stored anchoredPosition
  // stands.
  if (!synced_) return;
  const glm::vec2 local(transform().localPosition());
  // An exact comparison will do because the record is the same value Refresh gave the Transform.
  if (local == writtenLocal_) return;
  const Transform* parent = transform().parent();
  const HandleId parentId = parent ? parent->handle() : HandleId{};
  // After a reparent the old reference point means nothing: the position was written against the new
  // parent (SetParent keeping the world pose), so measure it from there.
  const glm::vec2 reference = parentId == writtenParent_ ? writtenReference_ : AnchorReference();
  anchoredPosition_ = local - reference;
}

glm::vec2 RectTransform::anchoredPosition() {
  AdoptOutsideMove();
  return anchoredPosition_;
}

void RectTransform::Refresh() {
  AdoptOutsideMove();
  const glm::vec2 reference = AnchorReference();
  const glm::vec2 local = reference + anchoredPosition_;
  const glm::vec3& current = transform().localPosition();
  // Depth stays the Transform's own, and an unchanged position is not written again.
  if (current.x != local.x || current.y != local.y) transform().SetLocalPosition({local, current.z});
  const Transform* parent = transform().parent();
  writtenParent_ = parent ? parent->handle() : HandleId{};
  writtenReference_ = reference;
  writtenLocal_ = local;
  synced_ = true;
}

void RectTransform::RefreshChildren() {
  for (Transform* child : transform().children()) {
    if (auto* childRect = child->object().GetComponent<RectTransform>()) childRect->RefreshTree();
  }
}

void RectTransform::RefreshTree() {
  Refresh();
  RefreshChildren();
}

void RectTransform::RefreshChain() {
  // Ancestors go first, starting from the highest one reached through an unbroken run of parent
  // rectangles.
  if (RectTransform* parent = parentRect()) parent->RefreshChain();
  Refresh();
}

void RectTransform::SetAnchorMin(const glm::vec2& anchor) { SetAnchors(anchor, anchorMax_); }
void RectTransform::SetAnchorMax(const glm::vec2& anchor) { SetAnchors(anchorMin_, anchor); }

void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
  AdoptOutsideMove();
  anchorMin_ = min;
  anchorMax_ = max;
  RefreshTree();
}

void RectTransform::SetPivot(const glm::vec2& pivot) {
  AdoptOutsideMove();
  pivot_ = pivot;
  RefreshTree();
}

void RectTransform::SetSizeDelta(const glm::vec2& sizeDelta) {
  AdoptOutsideMove();
  sizeDelta_ = sizeDelta;
  // The own position does not depend on the own size, but every child's does.
  Refresh();
  RefreshChildren();
}

void RectTransform::SetAnchoredPosition(const glm::vec2& position) {
  AdoptOutsideMove();
  anchoredPosition_ = position;
  Refresh();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float extent) {
  const int i = static_cast<int>(axis);
  const RectTransform* parent = parentRect();
  const float parentExtent = parent ? parent->size()[i] : 0.0f;
  glm::vec2 delta = sizeDelta_;
  // Solves the size formula for sizeDelta: extent 300 in a parent of 800 with anchors 0.5 apart
  // needs 300 - 400 = -100.
  delta[i] = extent - parentExtent * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(delta);
}

void RectTransform::SetPlacement(const glm::vec2& anchorMin, const glm::vec2& anchorMax,
                                 const glm::vec2& sizeDelta, const glm::vec2& anchoredPosition) {
  AdoptOutsideMove();
  // An unchanged placement skips the walk through the subtree. Without the synced_ test, a first
  // placement equal to the stored values would not reach the Transform here.
  if (synced_ && anchorMin_ == anchorMin && anchorMax_ == anchorMax && sizeDelta_ == sizeDelta &&
      anchoredPosition_ == anchoredPosition) {
    return;
  }
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  sizeDelta_ = sizeDelta;
  anchoredPosition_ = anchoredPosition;
  RefreshTree();
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {glm::vec3(r.xMin(), r.yMin(), 0.0f), glm::vec3(r.xMin(), r.yMax(), 0.0f),
          glm::vec3(r.xMax(), r.yMax(), 0.0f), glm::vec3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() {
  // TransformPoint depends on the ancestors' poses, so the whole chain must be current before the
  // corners are converted.
  RefreshChain();
  std::array<glm::vec3, 4> corners = GetLocalCorners();
  for (glm::vec3& corner : corners) corner = transform().TransformPoint(corner);
  return corners;
}

}  // namespace qx
