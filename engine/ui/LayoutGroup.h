#pragma once
// Base of the components that place the children of their object: every active child with a
// rectangle, in child order. Children are anchored at the group's top-left corner and positioned from
// there; positions are measured from that corner with x to the right and y downwards. Layouts run in
// the canvas layout pass (before pointer events and again after LateUpdate), so a child added or
// resized during a frame is in place before that frame is drawn; SetLayout places them at once.

#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/FieldCodec.h"
#include "engine/core/Component.h"
#include "engine/render/TextMesh.h"

namespace qx {

class RectTransform;

// Space kept free inside the edges of a rectangle.
struct RectOffset {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;

  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
  friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

// Written as {"left": 10, "right": 10, "top": 5, "bottom": 5}; a missing side is 0.
template <>
struct FieldCodec<RectOffset> {
  static Status Read(const nlohmann::json& value, RectOffset& out, FieldReadContext& context);
  static nlohmann::json Write(const RectOffset& value, const FieldWriteContext& context);
};

// How far along an axis an alignment puts a child, from the start edge: 0, 0.5 or 1. Axis 0 runs from
// the left, axis 1 from the top.
float AlignmentFraction(TextAnchor alignment, int axis);

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Places the children now.
  virtual void SetLayout() = 0;

  void Awake() override;

 protected:
  RectTransform& rectTransform() const;
  std::vector<RectTransform*> LayoutChildren() const;
  // The room inside the padding.
  glm::vec2 InnerSize() const;
  // Puts a child at `position` (its top-left corner, from the group's top-left) with `size`.
  static void PlaceChild(RectTransform& child, const glm::vec2& position, const glm::vec2& size);
};

}  // namespace qx
