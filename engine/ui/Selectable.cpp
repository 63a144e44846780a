/*
 * Tracks whether a control is interactable, hovered and pressed, and tints its graphic to match.
 * The pointer and enable handlers change the flags and then call ShowState, which asks
 * currentState which single state wins and fades the graphic to that colour. A handler that
 * changes a flag must call ShowState afterwards, since nothing here polls. The colour block's
 * codec is here too.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace qx {

Status FieldCodec<ColorBlock>::Read(const nlohmann::json& value, ColorBlock& out, FieldReadContext& context) {
  if (!value.is_object()) return detail::ExpectedError("an object of colours", value);
  // Fields are read into a fresh block and copied out only at the end, so an error leaves `out`
  // untouched, and absent keys get the defaults rather than the values `out` held.
  ColorBlock read;
  for (const auto& [key, item] : value.items()) {
    Status status = Ok();
    if (key == "normalColor") {
      status = FieldCodec<Color>::Read(item, read.normalColor, context);
    } else if (key == "highlightedColor") {
      status = FieldCodec<Color>::Read(item, read.highlightedColor, context);
    } else if (key == "pressedColor") {
      status = FieldCodec<Color>::Read(item, read.pressedColor, context);
    } else if (key == "disabledColor") {
      status = FieldCodec<Color>::Read(item, read.disabledColor, context);
    } else if (key == "colorMultiplier") {
      status = FieldCodec<float>::Read(item, read.colorMultiplier, context);
    } else if (key == "fadeDuration") {
      status = FieldCodec<float>::Read(item, read.fadeDuration, context);
    } else {
      return MakeError("unknown colour \"" + key + "\"");
    }
    // The key is put in front so the message tells which entry was wrong.
    if (!status) return MakeError(key + ": " + status.error());
  }
  out = read;
  return Ok();
}

// Keys must match those Read accepts, because Read refuses unknown ones.
nlohmann::json FieldCodec<ColorBlock>::Write(const ColorBlock& value, const FieldWriteContext& context) {
  return {{"normalColor", FieldCodec<Color>::Write(value.normalColor, context)},
          {"highlightedColor", FieldCodec<Color>::Write(value.highlightedColor, context)},
          {"pressedColor", FieldCodec<Color>::Write(value.pressedColor, context)},
          {"disabledColor", FieldCodec<Color>::Write(value.disabledColor, context)},
          {"colorMultiplier", value.colorMultiplier},
          {"fadeDuration", value.fadeDuration}};
}

void Selectable::Awake() {
  // A target that is already set is kept.
  if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() { ShowState(true); }

void Selectable::OnDisable() {
  // A control hidden while pressed must not come back pressed.
  pointerInside_ = false;
  pointerDown_ = false;
  ShowState(true);
}

void Selectable::SetInteractable(bool interactable) {
  // Setting the same value again must not start another fade.
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  // Drops the press, so the control does not look pressed when it becomes interactable again. The
  // hover flag stays, and it returns highlighted if the pointer is still over it.
  if (!interactable_) pointerDown_ = false;
  ShowState(false);
}

// The order of the tests is the priority. A pressed control whose pointer has slid off still
// counts as Pressed until the button is released.
SelectionState Selectable::currentState() const {
  if (!interactable_) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::ShowState(bool instant) {
  Graphic* graphic = targetGraphic.Get();
  if (!useColorTint || !graphic) return;
  Color tint = colors.normalColor;
  switch (currentState()) {
    case SelectionState::Normal:
      break;
    case SelectionState::Highlighted:
      tint = colors.highlightedColor;
      break;
    case SelectionState::Pressed:
      tint = colors.pressedColor;
      break;
    case SelectionState::Disabled:
      tint = colors.disabledColor;
      break;
  }
  graphic->CrossFadeColor(tint * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  ShowState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  ShowState(false);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  // IsInteractable also requires the control to be enabled and active, which interactable_ alone
  // does not tell.
  if (eventData.button != 0 || !IsInteractable()) return;
  pointerDown_ = true;
  ShowState(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  // A release is taken even when the control is not interactable, so a press cannot outlast the
  // button.
  if (eventData.button != 0) return;
  pointerDown_ = false;
  ShowState(false);
}

}  // namespace qx
