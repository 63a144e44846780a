#pragma once
// A perspective camera looking along its transform's forward (+Z). Screen points are pixels from the
// bottom-left corner of the Screen; their z is the depth in world units in front of the camera. The
// math needs no window, so aiming works headless too.
//
// A canvas camera (canvasSortingOrder set) draws 3D models inside the UI instead: it is drawn among the
// canvases, not with the 3D scene, and it sees the canvases' world, where x and y are screen pixels, so
// a model placed under a UI rectangle shows on that rectangle and moves with it. Its view is fixed:
// orthographic, one world unit a pixel, straight along +Z from farClipPlane in front of the canvas
// plane (z = 0) to farClipPlane behind it; its transform and field of view are not used.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/NamedEnumCodec.h"
#include "engine/render/Ray.h"

namespace qx {

class Scene;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

inline constexpr std::array<EnumName<CameraClearFlags>, 3> kCameraClearFlagNames{{
    {CameraClearFlags::SolidColor, "SolidColor"},
    {CameraClearFlags::Depth, "Depth"},
    {CameraClearFlags::Nothing, "Nothing"},
}};
template <>
struct FieldCodec<CameraClearFlags> : NamedEnumCodec<CameraClearFlags, kCameraClearFlagNames> {};

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  // Cameras draw in increasing depth; a later one draws over an earlier one.
  float depth = 0.0f;
  // Bit n set: objects on layer n are drawn.
  uint32_t cullingMask = 0xFFFFFFFFu;
  // Set: a canvas camera, drawn after every root canvas of this sorting order or lower and before those
  // above it (see UIDrawList.h). Such a camera usually draws only the "UI" layer with clearFlags Depth,
  // and the other cameras leave that layer out.
  std::optional<int> canvasSortingOrder;

  // The first enabled camera tagged "MainCamera" of the current scene; null when there is none.
  static Camera* main();
  // Enabled cameras of every live scene, in the order they were enabled.
  static const std::vector<Camera*>& allCameras();
  // The scene's enabled cameras that draw the 3D scene, in their draw order: increasing depth.
  static std::vector<const Camera*> SceneCamerasInDrawOrder(const Scene& scene);
  // The scene's enabled canvas cameras, by canvasSortingOrder, then depth.
  static std::vector<const Camera*> CanvasCamerasInDrawOrder(const Scene& scene);

  bool isCanvasCamera() const { return canvasSortingOrder.has_value(); }

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  // World to camera space, with the camera looking down -Z as OpenGL expects.
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 projectionMatrix() const;
  // Where the view starts and which way it looks, in world space.
  glm::vec3 viewPosition() const;
  glm::vec3 viewForward() const;

  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  // From the near plane through the screen point.
  Ray ScreenPointToRay(const glm::vec2& screen) const;
  // Screen pixels that one world unit covers at `depth` in front of the camera.
  float PixelsPerUnitAt(float depth) const;

  bool DrawsLayer(int layer) const { return (cullingMask >> layer) & 1u; }

  ~Camera() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace qx
