/*
 * Awake takes the reference size from the canvas scaler and fits once; Update then compares the
 * screen with the size of the last fitting and calls ApplyMatch only when it differs.
 */
#include "game/ui/UIScaler.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace qx {

QX_REGISTER_COMPONENT(UIScaler) {}

namespace {
constexpr float kSizeTolerance = 1e-5f;

// The tolerance grows with the size: at 1920 it is about 0.02, so a change of one pixel still
// counts.
bool Near(float a, float b) { return std::fabs(a - b) <= kSizeTolerance * std::fmax(1.0f, std::fabs(a)); }
}  // namespace

float UIScalerMatch(float screenWidth, float screenHeight, float referenceWidth, float referenceHeight) {
  // Compared as products, so no size of zero divides.
  return screenWidth * referenceHeight > referenceWidth * screenHeight ? 1.0f : 0.0f;
}

void UIScaler::Awake() {
  CanvasScaler* scaler = object().GetComponent<CanvasScaler>();
  canvasScaler = scaler;
  if (scaler) {
    referenceWidth = scaler->referenceResolution.x;
    referenceHeight = scaler->referenceResolution.y;
  }
  ApplyMatch();
}

void UIScaler::Update() {
  if (Screen::empty()) return;
  if (Near(static_cast<float>(Screen::width()), lastScreenWidth) &&
      Near(static_cast<float>(Screen::height()), lastScreenHeight)) {
    return;
  }
  ApplyMatch();
}

void UIScaler::ApplyMatch() {
  if (Screen::empty()) return;
  // Recorded before the checks below, so with no scaler or no reference size the next try waits
  // for another change of size instead of running every frame.
  lastScreenWidth = static_cast<float>(Screen::width());
  lastScreenHeight = static_cast<float>(Screen::height());
  CanvasScaler* scaler = canvasScaler.Get();
  if (!scaler || referenceWidth <= 0.0f || referenceHeight <= 0.0f) return;
  scaler->matchWidthOrHeight =
      UIScalerMatch(lastScreenWidth, lastScreenHeight, referenceWidth, referenceHeight);
}

}  // namespace qx
