/*
 * Turns one pointer frame at a time into hover, press, drag and release notifications. Process
 * first refreshes the shared event data and the hits under the pointer, which the later steps
 * read, then updates the hover and runs whichever of release, press and drag the frame calls for.
 * Press picks the pressed and the dragged object, and these stay the targets until Release clears
 * them, even if the pointer moves elsewhere.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"

namespace qx {

// Dropping lastPress_ as well makes the next press count as a first click.
void EventSystem::Reset() {
  data_ = PointerEventData{};
  pressActive_ = false;
  lastPress_.Reset();
}

void EventSystem::Process(Scene& scene, const PointerFrame& frame) {
  data_.delta = frame.position - data_.position;
  data_.position = frame.position;
  data_.used = false;
  data_.hits = RaycastAll(scene, frame.position);
  data_.pointerCurrentRaycast = data_.hits.empty() ? RaycastResult{} : data_.hits.front();

  // Up and down again within one frame: the old press ends before the new one starts.
  const bool releaseFirst = frame.released && frame.held && pressActive_;
  // A release that never arrived (the source changed, focus was lost) must not leave a press hanging.
  const bool lostRelease = pressActive_ && !frame.held && !frame.released && !frame.pressed;
  // Hover first, so a touch that lands on a control enters it before pressing it.
  UpdateHover();
  if (releaseFirst) Release(true);
  // Nobody saw it let go, so nothing is clicked.
  if (lostRelease) Release(false);
  if (frame.pressed) Press();
  if (pressActive_) UpdateDrag();
  // Skipped after releaseFirst, or the press just begun would end in the same frame. A press and
  // release within one frame with no earlier press passes through both Press and this line, and
  // can still click.
  if (frame.released && !releaseFirst && pressActive_) Release(true);
}

void EventSystem::Press() {
  Object* hit = data_.pointerCurrentRaycast.object.Get();
  data_.eligibleForClick = true;
  data_.dragging = false;
  data_.delta = glm::vec2(0.0f);
  data_.pressPosition = data_.position;
  data_.pointerPressRaycast = data_.pointerCurrentRaycast;
  pressActive_ = true;

  Object* pressed =
      ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, data_, &IPointerDownHandler::OnPointerDown);
  // Nothing took pointer-down, so the object that would take the click counts as pressed; Release
  // can then match it.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  const double now = Time::unscaledTime();
  // The time is measured from press to press: presses on one object at 1.0, 1.2 and 1.6 seconds
  // count 1, 2 and 1 with the default 0.3.
  if (pressed && lastPress_.Get() == pressed && now - data_.clickTime < multiClickSeconds) {
    ++data_.clickCount;
  } else {
    data_.clickCount = 1;
  }
  data_.clickTime = now;
  data_.pointerPress = Ref<Object>(pressed);
  data_.rawPointerPress = Ref<Object>(hit);
  lastPress_ = Ref<Object>(pressed);

  Object* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
  data_.pointerDrag = Ref<Object>(drag);
  if (drag) {
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, data_, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
  }
}

void EventSystem::UpdateHover() {
  Object* target = data_.pointerCurrentRaycast.object.Get();
  std::vector<Ref<Object>> now;
  for (Object* at = target; at; at = ExecuteEvents::ParentOf(*at)) now.emplace_back(at);
  const auto contains = [](const std::vector<Ref<Object>>& list, const Ref<Object>& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
  };
  const std::vector<Ref<Object>> before = std::move(data_.hovered);
  // Stored before anyone is notified, so handlers already see the new hover list. Exits go out
  // before enters, each from the innermost object upwards, and an ancestor present in both lists
  // gets neither.
  data_.hovered = now;
  data_.pointerEnter = Ref<Object>(target);
  for (const Ref<Object>& left : before) {
    if (!contains(now, left))
      ExecuteEvents::Execute<IPointerExitHandler>(left.Get(), data_, &IPointerExitHandler::OnPointerExit);
  }
  for (const Ref<Object>& entered : now) {
    if (!contains(before, entered)) {
      ExecuteEvents::Execute<IPointerEnterHandler>(entered.Get(), data_,
                                                   &IPointerEnterHandler::OnPointerEnter);
    }
  }
}

void EventSystem::UpdateDrag() {
  Object* drag = data_.pointerDrag.Get();
  if (!drag) return;
  const bool moved = data_.delta != glm::vec2(0.0f);
  if (!data_.dragging) {
    const glm::vec2 travel = data_.position - data_.pressPosition;
    // Compares squares to avoid a root: with threshold 10, a travel of (6, 8) gives 100, which is
    // not below 100, so the drag begins.
    if (glm::dot(travel, travel) < pixelDragThreshold * pixelDragThreshold) return;
    ExecuteEvents::Execute<IBeginDragHandler>(drag, data_, &IBeginDragHandler::OnBeginDrag);
    data_.dragging = true;
  } else if (!moved) {
    return;
  }
  // Once the drag belongs to another object, the pressed one is let go here; with pointerPress
  // cleared, Release sends it no second pointer-up.
  if (Object* pressed = data_.pointerPress.Get(); pressed && pressed != drag) {
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, data_, &IPointerUpHandler::OnPointerUp);
    data_.pointerPress.Reset();
    data_.rawPointerPress.Reset();
    data_.eligibleForClick = false;
  }
  ExecuteEvents::Execute<IDragHandler>(drag, data_, &IDragHandler::OnDrag);
}

void EventSystem::Release(bool mayClick) {
  Object* pressed = data_.pointerPress.Get();
  ExecuteEvents::Execute<IPointerUpHandler>(pressed, data_, &IPointerUpHandler::OnPointerUp);
  // Looked up under the pointer as it is now: a click needs the press and the release to lead to
  // the same object.
  Object* clickHandler =
      ExecuteEvents::GetEventHandler<IPointerClickHandler>(data_.pointerCurrentRaycast.object.Get());
  if (mayClick && pressed && pressed == clickHandler && data_.eligibleForClick) {
    ExecuteEvents::Execute<IPointerClickHandler>(pressed, data_, &IPointerClickHandler::OnPointerClick);
  }
  if (Object* drag = data_.pointerDrag.Get(); drag && data_.dragging) {
    ExecuteEvents::Execute<IEndDragHandler>(drag, data_, &IEndDragHandler::OnEndDrag);
  }
  // Cleared only after the handlers have run, so that they can still read the press and the drag
  // from the event data.
  data_.pointerPress.Reset();
  data_.rawPointerPress.Reset();
  data_.pointerDrag.Reset();
  data_.eligibleForClick = false;
  data_.dragging = false;
  pressActive_ = false;
}

}  // namespace qx
