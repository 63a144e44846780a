/*
 * Derives the camera's vertical angle from the window's height over width and writes it in every
 * LateUpdate.
 */
#include "game/battle/CameraFit.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace qx {

QX_REGISTER_COMPONENT(CameraFit) {
  type.Field("fieldOfView", &CameraFit::fieldOfView)
      .Field("tallestFittedHeight", &CameraFit::tallestFittedHeight);
}

namespace {

// The vertical field of view that shows the width a square screen shows at `fov`.
float WidthFittedFov(float fov, float heightOverWidth) {
  // Extents grow with the tangent of the half angle, not with the angle itself, so the ratio is
  // applied here.
  const float halfTangent = std::tan(glm::radians(fov) / 2.0f);
  return glm::degrees(2.0f * std::atan(heightOverWidth * halfTangent));
}

}  // namespace

float CameraFit::VerticalFieldOfView(int width, int height) const {
  const float shape = static_cast<float>(height) / static_cast<float>(width);
  // The larger angle wins: with the defaults, 1080x2160 gives about 60.5 degrees, and 1920x1080 is
  // held at 54.8.
  return std::max(WidthFittedFov(fieldOfView, shape), WidthFittedFov(fieldOfView, tallestFittedHeight));
}

void CameraFit::LateUpdate() {
  if (Camera* camera = GetComponent<Camera>())
    camera->fieldOfView = VerticalFieldOfView(Screen::width(), Screen::height());
}

}  // namespace qx
