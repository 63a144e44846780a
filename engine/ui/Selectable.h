#pragma once
// Base of the controls the pointer works (buttons): whether it is interactable, its state under the
// pointer, and the colour tint that shows that state on its target graphic (by default the graphic on
// the same object). The tint fades over fadeDuration seconds of real time; it is set at once when the
// control is enabled.

#include "engine/assets/FieldCodec.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace qx {

class Graphic;

struct ColorBlock {
  Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;
};

// Written as an object of the fields above; a missing one keeps its default.
template <>
struct FieldCodec<ColorBlock> {
  static Status Read(const nlohmann::json& value, ColorBlock& out, FieldReadContext& context);
  static nlohmann::json Write(const ColorBlock& value, const FieldWriteContext& context);
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
 public:
  bool useColorTint = true;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Interactable, enabled and on an active object.
  bool IsInteractable() const { return interactable_ && IsActiveAndEnabled(); }
  SelectionState currentState() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void ShowState(bool instant);

 private:
  friend struct SelectableFieldAccess;

  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

struct SelectableFieldAccess {
  static constexpr bool Selectable::*kInteractable = &Selectable::interactable_;
};

}  // namespace qx
