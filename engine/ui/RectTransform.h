#pragma once
// The rectangle of a UI object, laid out inside its parent's rectangle. It lives beside the object's
// Transform and drives that Transform's local position:
//
//   size           = parent size * (anchorMax - anchorMin) + sizeDelta
//   local position = the anchor reference point + anchoredPosition
//
// where the anchor reference point is the point between the two anchors picked by the pivot, in the
// parent's local space (origin at the parent's pivot). Rotation and scale stay the Transform's own.
// A write to the Transform's local position from elsewhere (a shake, a tween on local x) is taken back
// into anchoredPosition at the next read, so both views of the position stay one.
//
// Units are the parent's local units; below a screen-space canvas they are canvas units, and world space
// is screen pixels (origin bottom-left, y up).

#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Rect.h"

namespace qx {

namespace detail {
struct RectTransformFieldAccess;
}

class RectTransform final : public Component {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  // The rectangle of the object, added when it has none.
  static RectTransform& Of(Object& object);

  const glm::vec2& anchorMin() const { return anchorMin_; }
  const glm::vec2& anchorMax() const { return anchorMax_; }
  const glm::vec2& pivot() const { return pivot_; }
  const glm::vec2& sizeDelta() const { return sizeDelta_; }
  // The pivot's offset from the anchor reference point.
  glm::vec2 anchoredPosition();
  void SetAnchorMin(const glm::vec2& anchor);
  void SetAnchorMax(const glm::vec2& anchor);
  void SetAnchors(const glm::vec2& min, const glm::vec2& max);
  void SetPivot(const glm::vec2& pivot);
  void SetSizeDelta(const glm::vec2& sizeDelta);
  void SetAnchoredPosition(const glm::vec2& position);
  // Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors, size and position at once, for layouts: one refresh, none when nothing changes.
  void SetPlacement(const glm::vec2& anchorMin, const glm::vec2& anchorMax, const glm::vec2& sizeDelta,
                    const glm::vec2& anchoredPosition);

  // The rectangle in local space: its lower-left corner relative to the pivot, and its size.
  Rect rect() const;
  glm::vec2 size() const;

  // Corners in the order bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec3, 4> GetLocalCorners() const;
  std::array<glm::vec3, 4> GetWorldCorners();

  // The rectangle of the parent object; null when the parent has none (or there is no parent).
  RectTransform* parentRect() const;

  // Brings the Transform in line with the rectangle; `Refresh` does this rectangle only, `RefreshTree`
  // this one and every rectangle below it, and `RefreshChain` this one and its ancestors, which is what
  // makes its world pose current.
  void Refresh();
  void RefreshTree();
  void RefreshChain();

 private:
  friend struct detail::RectTransformFieldAccess;

  glm::vec2 AnchorReference() const;
  // Takes a local position written by someone else back into anchoredPosition.
  void AdoptOutsideMove();
  void RefreshChildren();

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 anchoredPosition_{0.0f};
  glm::vec2 sizeDelta_{100.0f};

  // What the last refresh wrote, to tell a move made elsewhere from our own.
  bool synced_ = false;
  glm::vec2 writtenLocal_{0.0f};
  glm::vec2 writtenReference_{0.0f};
  HandleId writtenParent_;
};

namespace detail {
struct RectTransformFieldAccess {
  static constexpr glm::vec2 RectTransform::*kAnchorMin = &RectTransform::anchorMin_;
  static constexpr glm::vec2 RectTransform::*kAnchorMax = &RectTransform::anchorMax_;
  static constexpr glm::vec2 RectTransform::*kPivot = &RectTransform::pivot_;
  static constexpr glm::vec2 RectTransform::*kAnchoredPosition = &RectTransform::anchoredPosition_;
  static constexpr glm::vec2 RectTransform::*kSizeDelta = &RectTransform::sizeDelta_;
};
}  // namespace detail

}  // namespace qx
