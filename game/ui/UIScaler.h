#pragma once
// Keeps the canvas scaler's width-or-height match fitted to the screen's shape: a screen wider than the
// reference layout keeps the full height visible (match 1), one as wide or narrower the full width
// (match 0). Fitted when the object is created and again on the first frame after the screen changes
// size; a frame with an empty screen (a minimised window) leaves the match as it was.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace qx {

class CanvasScaler;

// 1 when the screen's width / height is strictly larger than the reference's, else 0. Sizes in pixels.
float UIScalerMatch(float screenWidth, float screenHeight, float referenceWidth, float referenceHeight);

class UIScaler : public Component {
 public:
  Ref<CanvasScaler> canvasScaler;  // on the same object, taken when created
  float referenceWidth = 0.0f;
  float referenceHeight = 0.0f;
  // Pixels, at the last fitting.
  float lastScreenWidth = 0.0f;
  float lastScreenHeight = 0.0f;

  void Awake() override;
  void Update() override;
  void ApplyMatch();
};

}  // namespace qx
