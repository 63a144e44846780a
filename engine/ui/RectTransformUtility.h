#pragma once
// Conversions between screen pixels, the local space of a UI rectangle and the 3D world. Screen-space
// canvases put world space at screen pixels, so a screen point meets a rectangle where the line through
// it along +Z crosses the rectangle's plane; a rotated or scaled rectangle is handled the same way.
// Points of the 3D world reach the screen through a camera.

#include <optional>

#include <glm/glm.hpp>

namespace qx {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  // The point of the rectangle's plane under a screen point, in the rectangle's local space; none when
  // the plane stands edge-on to the screen.
  static std::optional<glm::vec2> ScreenPointToLocalPointInRectangle(RectTransform& rect,
                                                                     const glm::vec2& screen);
  // The same point in world space.
  static std::optional<glm::vec3> ScreenPointToWorldPointInRectangle(RectTransform& rect,
                                                                     const glm::vec2& screen);
  static bool RectangleContainsScreenPoint(RectTransform& rect, const glm::vec2& screen);
  // A point of the UI's world space on the screen.
  static glm::vec2 UIWorldToScreenPoint(const glm::vec3& uiWorld) { return {uiWorld.x, uiWorld.y}; }
  // A point of the 3D world seen by `camera`, in screen pixels.
  static glm::vec2 WorldToScreenPoint(const Camera& camera, const glm::vec3& world);
  // A point of the 3D world as a local point of a rectangle, through the camera and the screen (a
  // reward flying from a block to a counter starts here).
  static std::optional<glm::vec2> WorldToLocalPointInRectangle(const Camera& camera, const glm::vec3& world,
                                                               RectTransform& rect);
};

}  // namespace qx
