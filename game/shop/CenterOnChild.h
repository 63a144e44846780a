#pragma once
// Turns the scroll view on its object into a carousel that always comes to rest with one child in the
// middle: when a drag ends the content glides to the nearest child's centring position, and every frame
// each child is scaled up the nearer it stands to the centre of the view. It tells its owner when a drag
// begins and which child has been centred.
//
// The scroll view's content carries a horizontal, vertical or grid layout group; the centring positions
// are measured once, when the carousel's object first becomes active, so its owner creates every child
// before that. Whenever it is enabled it centres on the equipped cannon's item (the cannon shop is its
// only user). With no positions it centres nothing and notifies nobody.

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/NamedEnumCodec.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"
#include "game/shop/CarouselLayout.h"

namespace qx {

class RectTransform;
class ScrollRect;

inline constexpr std::array<EnumName<ScrollDirection>, 2> kScrollDirectionNames{{
    {ScrollDirection::Horizontal, "Horizontal"},
    {ScrollDirection::Vertical, "Vertical"},
}};
template <>
struct FieldCodec<ScrollDirection> : NamedEnumCodec<ScrollDirection, kScrollDirectionNames> {};

class CenterOnChild : public Component, public IBeginDragHandler, public IEndDragHandler {
 public:
  ScrollDirection Dir = ScrollDirection::Horizontal;
  float MoveTime = 0.2f;  // seconds of the glide
  float MaxScale = 3.0f;  // of a child exactly in the centre

  UIEvent<> ActionOnBeginDrag;
  UIEvent<int> ActionOnEndDrag;  // the centred child, after every centring

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

  // Glides to the child and notifies; an index without a position is brought to the nearest child.
  void SetCenterChild(int index);
  // The centred child's object; null during a drag or without a content.
  Object* CurCenterChildItem() const;
  RectTransform* content() const;
  int centerIndex() const { return centerIndex_; }
  float targetPosition() const { return targetPosition_; }
  const std::vector<float>& childPositions() const { return childPositions_; }
  const glm::vec3& currentScale() const { return currentScale_; }

 private:
  void MeasurePositions();
  void GlideTo(float position);
  float ContentPosition() const;

  Ref<ScrollRect> scrollRect_;
  Ref<RectTransform> content_;
  std::vector<float> childPositions_;
  float targetPosition_ = 0.0f;
  int centerIndex_ = 0;
  glm::vec3 currentScale_{1.0f};
};

}  // namespace qx
