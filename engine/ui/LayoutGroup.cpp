/*
 * Reads and writes paddings as JSON and gives layout groups their shared steps. A SetLayout can
 * collect the children with LayoutChildren, measure the room with InnerSize, work out positions
 * down from the top-left corner, and hand each to PlaceChild, which turns it into a y-up anchored
 * placement.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/assets/JsonNumber.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace qx {

Status FieldCodec<RectOffset>::Read(const nlohmann::json& value, RectOffset& out, FieldReadContext&) {
  if (!value.is_object()) return detail::ExpectedError("an object with left, right, top and bottom", value);
  // Filled apart from `out`, so a failed read leaves the caller's value as it was.
  RectOffset read;
  const std::pair<const char*, float*> sides[] = {
      {"left", &read.left}, {"right", &read.right}, {"top", &read.top}, {"bottom", &read.bottom}};
  for (const auto& [key, number] : value.items()) {
    float* target = nullptr;
    for (const auto& [name, side] : sides) {
      if (key == name) target = side;
    }
    if (!target) return MakeError("unknown side \"" + key + "\"; expected left, right, top or bottom");
    if (!JsonToFloat(number, *target)) return detail::ExpectedError("a finite number in range", number);
  }
  out = read;
  return Ok();
}

nlohmann::json FieldCodec<RectOffset>::Write(const RectOffset& value, const FieldWriteContext&) {
  return {{"left", value.left}, {"right", value.right}, {"top", value.top}, {"bottom", value.bottom}};
}

float AlignmentFraction(TextAnchor alignment, int axis) {
  const int index = static_cast<int>(alignment);
  // Alignments are numbered in rows of three from the upper left: index 5 is column 2, row 1, so
  // 1.0 across and 0.5 down.
  const int step = axis == 0 ? index % 3 : index / 3;
  return 0.5f * static_cast<float>(step);
}

void LayoutGroup::Awake() { RectTransform::Of(object()); }

RectTransform& LayoutGroup::rectTransform() const { return RectTransform::Of(object()); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> children;
  for (Transform* child : transform().children()) {
    Object& childObject = child->object();
    // A skipped child takes up no room in the layout.
    if (!childObject.activeSelf() || childObject.IsDestroying()) continue;
    if (auto* rect = childObject.GetComponent<RectTransform>()) children.push_back(rect);
  }
  return children;
}

glm::vec2 LayoutGroup::InnerSize() const {
  // Not clamped: padding larger than the rectangle gives a negative size.
  return rectTransform().size() - glm::vec2(padding.horizontal(), padding.vertical());
}

void LayoutGroup::PlaceChild(RectTransform& child, const glm::vec2& position, const glm::vec2& size) {
  const glm::vec2 topLeft(0.0f, 1.0f);
  const glm::vec2& pivot = child.pivot();
  // The pivot is what gets anchored, and y flips sign: position (10, 20), size (100, 40) and a
  // centred pivot give (60, -40).
  const glm::vec2 anchored(position.x + size.x * pivot.x, -position.y - size.y * (1.0f - pivot.y));
  child.SetPlacement(topLeft, topLeft, size, anchored);
}

}  // namespace qx
