/*
 * Finds where a screen point meets a rectangle's plane and carries the hit into the rectangle's
 * local space. The rectangle queries all go through ScreenPointToWorldPointInRectangle, which
 * refreshes the chain first. The others build on its result and pass on its empty answer, which
 * the containment test reports as false.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace qx {

std::optional<glm::vec3> RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform& rect,
                                                                                  const glm::vec2& screen) {
  rect.RefreshChain();
  const Transform& transform = rect.transform();
  const glm::vec3 origin = transform.position();
  const glm::vec3 normal = transform.TransformDirection(glm::vec3(0.0f, 0.0f, 1.0f));
  // The line x = screen.x, y = screen.y, z = t meets the plane where normal . (p - origin) = 0.
  if (std::abs(normal.z) < 1e-6f) return std::nullopt;
  // The plane equation solved for z, which is why a near-zero normal.z is turned away above. For a
  // plane through the origin with equal normal.x and normal.z (a 45 degree turn about y), screen x
  // = 10 gives z = -10.
  const float z = origin.z - (normal.x * (screen.x - origin.x) + normal.y * (screen.y - origin.y)) / normal.z;
  return glm::vec3(screen.x, screen.y, z);
}

std::optional<glm::vec2> RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform& rect,
                                                                                  const glm::vec2& screen) {
  const auto world = ScreenPointToWorldPointInRectangle(rect, screen);
  if (!world) return std::nullopt;
  // In local space the point lies on the rectangle's own plane, so z is about 0 and can be
  // dropped.
  return glm::vec2(rect.transform().InverseTransformPoint(*world));
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform& rect, const glm::vec2& screen) {
  const auto local = ScreenPointToLocalPointInRectangle(rect, screen);
  // The local point and rect() are both measured from the pivot, so they compare directly.
  return local && rect.rect().Contains(*local);
}

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera& camera, const glm::vec3& world) {
  return glm::vec2(camera.WorldToScreenPoint(world));
}

std::optional<glm::vec2> RectTransformUtility::WorldToLocalPointInRectangle(const Camera& camera,
                                                                            const glm::vec3& world,
                                                                            RectTransform& rect) {
  return ScreenPointToLocalPointInRectangle(rect, WorldToScreenPoint(camera, world));
}

}  // namespace qx
