/*
 * Drives a circular hole in a dark image through two shader values, its centre and its radius.
 * Enabling the component measures the target and the canvas, writes the centre and a wide opening
 * radius, and sets the radius to aim for. Each Update then moves the current radius towards that
 * aim and writes it to the material. Both steps work on a private copy of the image's material,
 * and until a measurement has succeeded there is no copy and Update does nothing.
 */
#include "game/ui/Guide.h"

#include <cmath>
#include <limits>

#include "engine/anim/SmoothDamp.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/ui/SpotlightMath.h"

namespace qx {

QX_REGISTER_COMPONENT(Guide) { type.Field("target", &Guide::target); }

namespace {

// A point of the UI's world space in canvas units, from the canvas's centre.
glm::vec2 WorldToCanvasPos(Canvas& canvas, const glm::vec3& world) {
  const glm::vec2 screen = RectTransformUtility::UIWorldToScreenPoint(world);
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas.rectTransform(), screen)
      .value_or(glm::vec2(0.0f));
}

bool Approximately(float a, float b) {
  // The tolerance is relative, with a floor for values near zero. For radii around 500 it is
  // 0.0005; below about 1 the floor of eight float epsilons, roughly 0.00000095, takes over.
  const float scale = std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::epsilon() * 8);
  return std::abs(a - b) < scale;
}

}  // namespace

void Guide::OnEnable() { Measure(); }

void Guide::Measure() {
  Image* image = object().GetComponent<Image>();
  Canvas* canvas = Canvas::Of(object());
  Image* area = target.Get();
  if (!image || !image->material || !canvas || !area) return;
  // Positions and radii are taken in the root canvas's units, even when the image sits under a
  // nested canvas.
  if (Canvas* root = canvas->rootCanvas()) canvas = root;
  // A copy of its own: the shared material of the template must not carry one step's hole to the next.
  if (!maskMaterial) {
    maskMaterial = std::make_shared<Material>(*image->material);
    image->material = maskMaterial;
  }
  corners = area->rectTransform().GetWorldCorners();
  // Corner 0 is the bottom left and corner 2 the top right, the ends of the diagonal that gives
  // the radius.
  const glm::vec2 bottomLeft = WorldToCanvasPos(*canvas, corners[0]);
  const glm::vec2 topRight = WorldToCanvasPos(*canvas, corners[2]);
  targetRadius = SpotlightTargetRadius(bottomLeft, topRight);
  // The middle of the rectangle from its bottom and left edges: with x from 100 to 300 it is 100 +
  // 200 / 2 = 200.
  const glm::vec3 middle(corners[0].x + (corners[3].x - corners[0].x) / 2.0f,
                         corners[0].y + (corners[1].y - corners[0].y) / 2.0f, 0.0f);
  const glm::vec2 center = WorldToCanvasPos(*canvas, middle);
  maskMaterial->SetVector("_Center", glm::vec4(center, 0.0f, 0.0f));
  const auto canvasCorners = canvas->rectTransform().GetWorldCorners();
  std::array<glm::vec2, 4> canvasPoints{};
  for (size_t i = 0; i < canvasCorners.size(); ++i) canvasPoints[i] = WorldToCanvasPos(*canvas, canvasCorners[i]);
  currentRadius = SpotlightOpeningRadius(currentRadius, center, canvasPoints);
  maskMaterial->SetFloat("_Silder", currentRadius);
}

void Guide::Update() {
  if (!maskMaterial) return;
  const float radius =
      SmoothDamp(currentRadius, targetRadius, radiusVelocity, kSmoothTime, static_cast<float>(Time::deltaTime()));
  // Once a step is too small to matter the material is left alone, so a hole that has closed costs
  // no more writes.
  if (Approximately(radius, currentRadius)) return;
  currentRadius = radius;
  maskMaterial->SetFloat("_Silder", currentRadius);
}

}  // namespace qx
