#pragma once
// Keeps the battle in view on every window shape. On screens as tall as `tallestFittedHeight` or taller
// the camera shows the width that `fieldOfView` gives a square screen (as the cannon sets it up for
// phones); on wider screens, landscape windows included, it keeps the height that the tallest fitted
// shape shows, so the stack and the cannon stay whole and only the scenery at the sides grows.
// Applied after every frame's updates, so a resized window or a full-screen toggle is followed at once.

#include "engine/core/Component.h"

namespace qx {

class CameraFit : public Component {
 public:
  float fieldOfView = 32.5f;                 // degrees across a square screen
  float tallestFittedHeight = 16.0f / 9.0f;  // screen height over width

  // The vertical field of view for a screen of this size, in degrees.
  float VerticalFieldOfView(int width, int height) const;

  void LateUpdate() override;
};

}  // namespace qx
