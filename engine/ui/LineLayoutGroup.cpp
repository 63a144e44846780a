/*
 * Lays children out in a line with one routine for both directions, using `along` and `across` as
 * vector indices. A first pass settles the size of each child and the total length, since
 * alignment and shared free room depend on the whole line. A second pass moves a cursor along and
 * places each child through PlaceChild. The row and column types differ only in the flag they
 * pass.
 */
#include "engine/ui/LineLayoutGroup.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace qx {

namespace {
template <class Group>
void DescribeLineLayout(ComponentTypeBuilder<Group>& type) {
  type.Field("padding", &Group::padding)
      .Field("childAlignment", &Group::childAlignment)
      .Field("spacing", &Group::spacing)
      .Field("childControlWidth", &Group::childControlWidth)
      .Field("childControlHeight", &Group::childControlHeight)
      .Field("childForceExpandWidth", &Group::childForceExpandWidth)
      .Field("childForceExpandHeight", &Group::childForceExpandHeight);
}
}  // namespace

QX_REGISTER_COMPONENT(HorizontalLayoutGroup) { DescribeLineLayout(type); }
QX_REGISTER_COMPONENT(VerticalLayoutGroup) { DescribeLineLayout(type); }

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  const std::vector<RectTransform*> children = LayoutChildren();
  if (children.empty()) return;
  const int along = vertical_ ? 1 : 0;
  const int across = 1 - along;
  const bool controlAlong = vertical_ ? childControlHeight : childControlWidth;
  const bool controlAcross = vertical_ ? childControlWidth : childControlHeight;
  const bool expandAlong = vertical_ ? childForceExpandHeight : childForceExpandWidth;
  const bool expandAcross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
  const glm::vec2 inner = InnerSize();
  const glm::vec2 start(padding.left, padding.top);
  const float count = static_cast<float>(children.size());
  const float gaps = spacing * (count - 1.0f);

  std::vector<glm::vec2> sizes;
  sizes.reserve(children.size());
  float total = gaps;
  for (RectTransform* child : children) {
    glm::vec2 size = child->size();
    // Three children in a room of 320 with spacing 10 get (320 - 20) / 3 = 100 each; gaps wider
    // than the room give 0.
    if (controlAlong && expandAlong) size[along] = std::max(0.0f, (inner[along] - gaps) / count);
    if (controlAcross && expandAcross) size[across] = inner[across];
    sizes.push_back(size);
    total += size[along];
  }

  // Slots grow to share the free room only when the children keep their own sizes.
  const float freeRoom = std::max(0.0f, inner[along] - total);
  // Two children of 100 with spacing 20 in a room of 300 leave 80 free, so each slot grows by 40
  // and the line fills the room.
  const float slotGrowth = expandAlong && !controlAlong ? freeRoom / count : 0.0f;
  const float usedRoom = total + slotGrowth * count;
  const float alignAlong = AlignmentFraction(childAlignment, along);
  const float alignAcross = AlignmentFraction(childAlignment, across);
  // The difference is negative when the children overflow: a start alignment then spills past the
  // far edge, a centred one past both.
  float cursor = start[along] + (inner[along] - usedRoom) * alignAlong;
  for (size_t i = 0; i < children.size(); ++i) {
    const glm::vec2& size = sizes[i];
    glm::vec2 position;
    // With a growth of 40, a centred child sits 20 into its slot.
    position[along] = cursor + slotGrowth * alignAlong;
    position[across] = start[across] + (inner[across] - size[across]) * alignAcross;
    PlaceChild(*children[i], position, size);
    cursor += size[along] + slotGrowth + spacing;
  }
}

}  // namespace qx
