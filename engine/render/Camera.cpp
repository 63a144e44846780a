/*
 * Turns camera settings and the Screen size into matrices, screen points and rays, and lists the
 * enabled cameras in draw order. Cameras enter a shared list when enabled, and the lookups filter
 * that list by scene and kind. The matrices and the point conversions use the same clamped planes
 * and field of view, so what is drawn and what is aimed at agree. Nearly every view method
 * branches first on isCanvasCamera, and those branches must stay consistent with each other.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/EnabledList.h"
#include "engine/render/Screen.h"

namespace qx {
namespace {

// Values from a scene file may be anything; these keep the projection finite.
float UsableFieldOfView(const Camera& camera) { return std::clamp(camera.fieldOfView, 0.01f, 179.0f); }
float UsableNearPlane(const Camera& camera) { return std::max(camera.nearClipPlane, 1e-4f); }
// The far plane stays at least twice the near one, so the depth range cannot be empty or reversed:
// near 0.3 with far 0.1 gives 0.6.
float UsableFarPlane(const Camera& camera) {
  return std::max(camera.farClipPlane, UsableNearPlane(camera) * 2.0f);
}

// Half extents of the view at one unit of depth.
glm::vec2 HalfExtentsAtUnitDepth(const Camera& camera) {
  // For example, a 90 degree field of view has a half height of 1, and with an aspect of 2 a half
  // width of 2.
  const float halfHeight = std::tan(glm::radians(UsableFieldOfView(camera)) * 0.5f);
  return {halfHeight * camera.aspect(), halfHeight};
}

}  // namespace

QX_REGISTER_COMPONENT(Camera) {
  type.Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("canvasSortingOrder", &Camera::canvasSortingOrder);
}

Camera* Camera::main() {
  const Scene* scene = Scene::Current();
  for (Camera* camera : EnabledList<Camera>::Items()) {
    if (&camera->object().scene() == scene && camera->object().CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return EnabledList<Camera>::Items(); }

namespace {

// Keeps the order of the enabled list, which the stable sorts below preserve for cameras that
// compare equal.
std::vector<const Camera*> CamerasOf(const Scene& scene, bool canvasCameras) {
  std::vector<const Camera*> cameras;
  for (const Camera* camera : EnabledList<Camera>::Items()) {
    if (&camera->object().scene() == &scene && camera->isCanvasCamera() == canvasCameras)
      cameras.push_back(camera);
  }
  return cameras;
}

}  // namespace

std::vector<const Camera*> Camera::SceneCamerasInDrawOrder(const Scene& scene) {
  std::vector<const Camera*> cameras = CamerasOf(scene, false);
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

std::vector<const Camera*> Camera::CanvasCamerasInDrawOrder(const Scene& scene) {
  std::vector<const Camera*> cameras = CamerasOf(scene, true);
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    // Reading the optionals is valid because CamerasOf was asked for canvas cameras only. Orders
    // 1, 0, 1 with depths 0, 5, -1 draw as the second, the third, then the first.
    if (*a->canvasSortingOrder != *b->canvasSortingOrder)
      return *a->canvasSortingOrder < *b->canvasSortingOrder;
    return a->depth < b->depth;
  });
  return cameras;
}

// The list holds raw pointers, so a camera must leave it on destruction as well as on disable.
Camera::~Camera() { EnabledList<Camera>::Remove(this); }
void Camera::OnEnable() { EnabledList<Camera>::Add(this); }
void Camera::OnDisable() { EnabledList<Camera>::Remove(this); }

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

glm::vec3 Camera::viewPosition() const {
  if (!isCanvasCamera()) return transform().position();
  return {static_cast<float>(pixelWidth()) * 0.5f, static_cast<float>(pixelHeight()) * 0.5f,
          -UsableFarPlane(*this)};
}

glm::vec3 Camera::viewForward() const {
  return isCanvasCamera() ? glm::vec3(0.0f, 0.0f, 1.0f) : transform().forward();
}

glm::mat4 Camera::worldToCameraMatrix() const {
  // Our world is left-handed with the camera looking along +Z; OpenGL's eye space looks down -Z.
  const glm::mat4 flipZ = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
  // No translation is applied, so x and y stay pixels and the canvas plane stays at z = 0, in the
  // middle of the range projectionMatrix covers.
  if (isCanvasCamera()) return flipZ;
  const glm::mat4 pose =
      glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
  // The pose leaves out the transform's scale, so a scaled camera object does not stretch the
  // view. The flip comes last because it acts on camera space.
  return flipZ * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
  if (isCanvasCamera()) {
    const float reach = UsableFarPlane(*this);
    return glm::ortho(0.0f, static_cast<float>(pixelWidth()), 0.0f, static_cast<float>(pixelHeight()), -reach,
                      reach);
  }
  return glm::perspective(glm::radians(UsableFieldOfView(*this)), aspect(), UsableNearPlane(*this),
                          UsableFarPlane(*this));
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  // Depth counts from viewPosition: with a far plane of 1000, a point at z = 0 has depth 1000, and
  // ScreenToWorldPoint takes it back to 0.
  if (isCanvasCamera()) return {world.x, world.y, world.z - viewPosition().z};
  const glm::vec4 eye = worldToCameraMatrix() * glm::vec4(world, 1.0f);
  // Positive in front of the camera, negative behind. A point behind still gets x and y, mirrored
  // through the screen centre, so callers need to check the returned z.
  const float depthAhead = -eye.z;
  const glm::vec2 half = HalfExtentsAtUnitDepth(*this);
  // A point on the camera plane has no finite projection; keep it far out but finite.
  const float divisor = std::abs(depthAhead) < 1e-6f ? std::copysign(1e-6f, depthAhead) : depthAhead;
  const glm::vec2 ndc{eye.x / (divisor * half.x), eye.y / (divisor * half.y)};
  return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(pixelWidth()),
          (ndc.y * 0.5f + 0.5f) * static_cast<float>(pixelHeight()), depthAhead};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  if (isCanvasCamera()) return {screen.x, screen.y, screen.z + viewPosition().z};
  const glm::vec2 ndc{screen.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f,
                      screen.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f};
  const glm::vec2 half = HalfExtentsAtUnitDepth(*this);
  // The offset is in the transform's own axes, where forward is +Z, so no flip is needed. At x =
  // 600 on a screen 800 wide, ndc.x is 0.5; with a half width of 1 and depth 10 the point lies 5
  // units to the right. Depth 0 gives the camera position for every pixel.
  const glm::vec3 local{ndc.x * half.x * screen.z, ndc.y * half.y * screen.z, screen.z};
  return transform().position() + transform().rotation() * local;
}

float Camera::PixelsPerUnitAt(float depth) const {
  if (isCanvasCamera()) return 1.0f;
  // With a height of 1000, a 90 degree field of view and depth 10, the view is 20 units high, so
  // one unit covers 50 pixels. The lower limit on depth avoids dividing by zero and treats points
  // behind the camera as very near.
  return static_cast<float>(pixelHeight()) /
         (2.0f * HalfExtentsAtUnitDepth(*this).y * std::max(depth, 1e-4f));
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  Ray ray;
  if (isCanvasCamera()) {
    ray.origin = ScreenToWorldPoint({screen, 0.0f});
    ray.direction = viewForward();
    return ray;
  }
  ray.origin = ScreenToWorldPoint({screen, UsableNearPlane(*this)});
  // Any positive depth gives the same direction, since all points of one pixel lie on a line
  // through the camera position.
  ray.direction = glm::normalize(ScreenToWorldPoint({screen, 1.0f}) - transform().position());
  return ray;
}

}  // namespace qx
