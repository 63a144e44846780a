/*
 * Moves a content rectangle inside a view in response to drags, and keeps it coasting or springing
 * afterwards. OnBeginDrag records where pointer and content started, OnDrag places the content
 * from those two points, and LateUpdate measures the speed during a drag and spends it once the
 * drag is over. CalculateOffset works on the stored bounds, so UpdateBounds has to run before it
 * in each of these paths. Content moves through SetContentPosition, which holds the disabled axes
 * still.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/anim/SmoothDamp.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace qx {

QX_REGISTER_COMPONENT(ScrollRect) {
  type.Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("onBeginDrag", &ScrollRect::onBeginDrag)
      .Field("onDrag", &ScrollRect::onDrag)
      .Field("onEndDrag", &ScrollRect::onEndDrag);
}

namespace {

// How far content dragged `overStretch` past an edge actually goes: less and less the further it is
// pulled, never more than the view's size.
float RubberDelta(float overStretch, float viewSize) {
  // Without this a view of zero size would divide by zero. For a view of 200, a stretch of 100
  // gives (1 - 1 / 1.275) * 200, about 43 units; the sign follows the stretch.
  if (viewSize <= 0.0f) return 0.0f;
  return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overStretch < 0.0f ? -1.0f : 1.0f);
}

}  // namespace

void ScrollRect::Awake() { RectTransform::Of(object()); }

RectTransform& ScrollRect::viewRect() const {
  if (RectTransform* view = viewport.Get()) return *view;
  return RectTransform::Of(object());
}

// With the drag flag cleared, later drag and end events are ignored until OnBeginDrag accepts a
// new one.
void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = glm::vec2(0.0f);
}

void ScrollRect::UpdateBounds() {
  RectTransform& view = viewRect();
  const Rect viewArea = view.rect();
  viewBounds_ = {viewArea.min, viewArea.max()};
  RectTransform* contentRect = content.Get();
  if (!contentRect) {
    // Bounds equal to the view make every offset zero, so nothing pulls on absent content.
    contentBounds_ = viewBounds_;
    return;
  }
  const auto corners = contentRect->GetWorldCorners();
  view.RefreshChain();
  // Starting from the opposite extremes lets the first corner set both. Taking the minimum and
  // maximum over all corners gives an upright box in view space even when the content is rotated.
  glm::vec2 lo(std::numeric_limits<float>::max());
  glm::vec2 hi(std::numeric_limits<float>::lowest());
  for (const glm::vec3& corner : corners) {
    const glm::vec2 local(view.transform().InverseTransformPoint(corner));
    lo = glm::min(lo, local);
    hi = glm::max(hi, local);
  }
  // Content smaller than the view counts as view-sized, grown about its pivot, so it rests where its
  // pivot puts it rather than at either edge.
  const glm::vec2 excess = (viewBounds_.max - viewBounds_.min) - (hi - lo);
  const glm::vec2& pivot = contentRect->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    if (excess[axis] > 0.0f) {
      // For example, content 40 high in a view 100 high has an excess of 60. With a pivot of 1 all
      // of it goes below, so the content's top edge is the one held to the view's top.
      lo[axis] -= excess[axis] * pivot[axis];
      hi[axis] += excess[axis] * (1.0f - pivot[axis]);
    }
  }
  contentBounds_ = {lo, hi};
}

glm::vec2 ScrollRect::CalculateOffset(const glm::vec2& delta) const {
  glm::vec2 offset(0.0f);
  if (movementType == MovementType::Unrestricted) return offset;
  const bool enabled[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!enabled[axis]) continue;
    const float lo = contentBounds_.min[axis] + delta[axis];
    const float hi = contentBounds_.max[axis] + delta[axis];
    // UpdateBounds makes the content at least as large as the view, so a gap can open on one side
    // only and one branch is enough. With a view from 0 to 100 and content from -150 to 50, the
    // offset is 50.
    if (lo > viewBounds_.min[axis]) {
      offset[axis] = viewBounds_.min[axis] - lo;
    } else if (hi < viewBounds_.max[axis]) {
      offset[axis] = viewBounds_.max[axis] - hi;
    }
  }
  return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
  RectTransform* contentRect = content.Get();
  if (!contentRect) return;
  const glm::vec2 current = contentRect->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) contentRect->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  // Pressing button 0 halts coasting content, even if no drag follows.
  if (eventData.button == 0) velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* contentRect = content.Get();
  if (eventData.button != 0 || !contentRect) return;
  const auto start = RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position);
  if (!start) return;
  UpdateBounds();
  // Both starting points are kept for the whole drag. OnDrag works from them rather than adding up
  // steps, so after being held at an edge the content lines up with the pointer again when it
  // returns.
  pointerStart_ = *start;
  contentStart_ = contentRect->anchoredPosition();
  dragging_ = true;
  onBeginDrag.Invoke(eventData);
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  RectTransform* contentRect = content.Get();
  if (!dragging_ || eventData.button != 0 || !contentRect) return;
  const auto pointer =
      RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position);
  if (!pointer) return;
  UpdateBounds();
  glm::vec2 position = contentStart_ + (*pointer - pointerStart_);
  // The bounds describe the content where it stands now, so the offset is asked for the move from
  // there to the wanted position.
  const glm::vec2 offset = CalculateOffset(position - contentRect->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    const glm::vec2 viewSize = viewBounds_.max - viewBounds_.min;
    for (int axis = 0; axis < 2; ++axis) {
      // Adding the offset has already put the content at the edge; this gives back the damped part
      // of the pull. A pull of 100 past the edge has offset -100, and subtracting about -43 leaves
      // the content 43 units beyond it.
      if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
  }
  SetContentPosition(position);
  onDrag.Invoke(eventData);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != 0) return;
  // The speed is left as it is, for LateUpdate to coast on.
  dragging_ = false;
  onEndDrag.Invoke(eventData);
}

void ScrollRect::LateUpdate() {
  RectTransform* contentRect = content.Get();
  if (!contentRect) return;
  UpdateBounds();
  const float deltaTime = Time::unscaledDeltaTime();
  const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
  if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f)) && deltaTime > 0.0f) {
    glm::vec2 position = contentRect->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // The spring aims at the edge, the present position plus the offset, and works whether or
      // not inertia is on. SmoothDamp carries the speed from frame to frame through `speed`.
      if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
        float speed = velocity_[axis];
        position[axis] =
            SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, deltaTime);
        velocity_[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
      } else if (inertia) {
        // The power makes the slowdown independent of frame rate: at 0.135, two half-second steps
        // each keep about 0.367 of the speed, which together is 0.135 again.
        velocity_[axis] *= std::pow(decelerationRate, deltaTime);
        if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
        position[axis] += velocity_[axis] * deltaTime;
      } else {
        velocity_[axis] = 0.0f;
      }
    }
    // The bounds date from before this frame's movement, so the whole movement is passed as the
    // delta, and the correction lands the content on the edge.
    if (movementType == MovementType::Clamped)
      position += CalculateOffset(position - contentRect->anchoredPosition());
    SetContentPosition(position);
  }
  const glm::vec2 now = contentRect->anchoredPosition();
  if (dragging_ && inertia && deltaTime > 0.0f) {
    const glm::vec2 measured = (now - previousPosition_) / deltaTime;
    // Blending evens out jerky pointer movement. At 0.02 seconds a frame the new measurement
    // weighs 0.2, so from rest a measured 600 gives 120; the cap stops long frames from
    // overshooting the measurement.
    velocity_ = glm::mix(velocity_, measured, std::min(deltaTime * 10.0f, 1.0f));
  }
  // Recorded while no drag is running too, so the first measurement of a drag covers one frame's
  // movement and not the distance since the last drag.
  previousPosition_ = now;
}

}  // namespace qx
