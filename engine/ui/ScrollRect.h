#pragma once
// A scroll view: dragging moves its content inside the viewport, along the enabled axes. When the drag
// lets go the content keeps its speed and slows down (inertia). How far it may go: Unrestricted
// anywhere; Clamped never past the edges; Elastic past them with growing resistance, springing back
// once let go. Listeners hear begin-drag, drag and end-drag, after the view has acted on them.
//
// The content's anchored position is measured in the viewport's units, so the content is expected to be
// a child of the viewport. Motion runs on real time in LateUpdate.

#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/NamedEnumCodec.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace qx {

class RectTransform;
struct PointerEventData;

enum class MovementType { Unrestricted, Elastic, Clamped };

inline constexpr std::array<EnumName<MovementType>, 3> kMovementTypeNames{{
    {MovementType::Unrestricted, "Unrestricted"},
    {MovementType::Elastic, "Elastic"},
    {MovementType::Clamped, "Clamped"},
}};
template <>
struct FieldCodec<MovementType> : NamedEnumCodec<MovementType, kMovementTypeNames> {};

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  // Null: the scroll view's own rectangle.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  // Seconds the elastic spring takes to bring the content back.
  float elasticity = 0.1f;
  bool inertia = true;
  // The share of its speed the content keeps after one second.
  float decelerationRate = 0.135f;

  UIEvent<const PointerEventData&> onBeginDrag;
  UIEvent<const PointerEventData&> onDrag;
  UIEvent<const PointerEventData&> onEndDrag;

  // Canvas units per second.
  const glm::vec2& velocity() const { return velocity_; }
  void SetVelocity(const glm::vec2& velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = glm::vec2(0.0f); }
  bool isDragging() const { return dragging_; }
  RectTransform& viewRect() const;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
  };

  void UpdateBounds();
  // How far the content must move to stand inside the view after moving by `delta`.
  glm::vec2 CalculateOffset(const glm::vec2& delta) const;
  void SetContentPosition(glm::vec2 position);

  Bounds viewBounds_;
  Bounds contentBounds_;
  glm::vec2 velocity_{0.0f};
  glm::vec2 pointerStart_{0.0f};
  glm::vec2 contentStart_{0.0f};
  glm::vec2 previousPosition_{0.0f};
  bool dragging_ = false;
};

}  // namespace qx
