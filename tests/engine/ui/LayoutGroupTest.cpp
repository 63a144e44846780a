#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LineLayoutGroup.h"
#include "tests/engine/ui/UIFixture.h"

namespace qx::test {
namespace {

// A 400 x 300 group at the canvas's bottom-left corner on a 720 x 1280 screen (scale 1), so its
// children's world corners read as positions inside the group.
class LayoutGroupTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    SetScreen(720, 1280);
    canvas_ = &MakeCanvas();
    group_ = &MakeRect(*canvas_, "Group", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 300}});
  }

  template <class T>
  T& AddGroup() {
    return *group_->object().AddComponent<T>();
  }

  RectTransform& AddChild(glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) {
    const std::string name = "Child" + std::to_string(children_.size());
    RectTransform& child = MakeRect(*group_, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, pivot, {0, 0}, size});
    children_.push_back(&child);
    return child;
  }

  // Lower-left corner of child i, measured from the group's top-left corner with y down.
  glm::vec2 TopLeftOf(int i) {
    const auto corners = children_[static_cast<size_t>(i)]->GetWorldCorners();
    return {corners[1].x, 300.0f - corners[1].y};
  }
  glm::vec2 SizeOf(int i) { return children_[static_cast<size_t>(i)]->size(); }

  Canvas* canvas_ = nullptr;
  RectTransform* group_ = nullptr;
  std::vector<RectTransform*> children_;
};

struct LineRow {
  const char* name;
  bool vertical;
  TextAnchor alignment;
  bool controlAlong;
  bool expandAlong;
  bool controlAcross;
  bool expandAcross;
  std::vector<glm::vec2> expectedTopLeft;
  std::vector<glm::vec2> expectedSize;
};

TEST_F(LayoutGroupTest, LineLayoutsPlaceChildrenWithPaddingSpacingAndAlignment) {
  // Children of 100 x 50, 60 x 80 and 40 x 40; padding 10 left, 20 right, 5 top, 15 bottom; spacing 8.
  // Inner room: 370 x 280 starting at (10, 5).
  const LineRow rows[] = {
      {"row packed upper-left",
       false,
       TextAnchor::UpperLeft,
       false,
       false,
       false,
       false,
       {{10, 5}, {118, 5}, {186, 5}},
       {{100, 50}, {60, 80}, {40, 40}}},
      // 216 used, 154 free, block moved by all of it.
      {"row packed lower-right",
       false,
       TextAnchor::LowerRight,
       false,
       false,
       false,
       false,
       {{164, 235}, {272, 205}, {340, 245}},
       {{100, 50}, {60, 80}, {40, 40}}},
      // Slots grow by 154/3 each; children sit centred in them.
      {"row expanded slots middle-center",
       false,
       TextAnchor::MiddleCenter,
       false,
       true,
       false,
       false,
       {{10 + 154.0f / 6, 120}, {118 + 154.0f / 2, 105}, {186 + 154.0f * 5 / 6, 125}},
       {{100, 50}, {60, 80}, {40, 40}}},
      // Controlled and expanded: equal widths of (370 - 16) / 3, full inner height.
      {"row controlled fill",
       false,
       TextAnchor::UpperLeft,
       true,
       true,
       true,
       true,
       {{10, 5}, {136, 5}, {262, 5}},
       {{118, 280}, {118, 280}, {118, 280}}},
      {"column packed upper-center",
       true,
       TextAnchor::UpperCenter,
       false,
       false,
       false,
       false,
       {{145, 5}, {165, 63}, {175, 151}},
       {{100, 50}, {60, 80}, {40, 40}}},
      // 186 used of 280: 94 free below.
      {"column packed lower-left",
       true,
       TextAnchor::LowerLeft,
       false,
       false,
       false,
       false,
       {{10, 99}, {10, 157}, {10, 245}},
       {{100, 50}, {60, 80}, {40, 40}}},
  };
  for (const LineRow& row : rows) {
    SCOPED_TRACE(row.name);
    HorizontalOrVerticalLayoutGroup* group;
    if (row.vertical) {
      group = &AddGroup<VerticalLayoutGroup>();
    } else {
      group = &AddGroup<HorizontalLayoutGroup>();
    }
    group->padding = {10, 20, 5, 15};
    group->spacing = 8;
    group->childAlignment = row.alignment;
    (row.vertical ? group->childControlHeight : group->childControlWidth) = row.controlAlong;
    (row.vertical ? group->childForceExpandHeight : group->childForceExpandWidth) = row.expandAlong;
    (row.vertical ? group->childControlWidth : group->childControlHeight) = row.controlAcross;
    (row.vertical ? group->childForceExpandWidth : group->childForceExpandHeight) = row.expandAcross;
    // Pivots vary so the placement cannot lean on the centre.
    AddChild({100, 50}, {0, 0});
    AddChild({60, 80}, {1, 1});
    AddChild({40, 40}, {0.5f, 0.5f});
    LayOut();
    for (int i = 0; i < 3; ++i) {
      ExpectNear(TopLeftOf(i), row.expectedTopLeft[static_cast<size_t>(i)]);
      ExpectNear(SizeOf(i), row.expectedSize[static_cast<size_t>(i)]);
    }
    scene().Destroy(group);
    for (RectTransform* child : children_) scene().Destroy(&child->object());
    scene().FlushDestroyed();
    children_.clear();
  }
}

struct GridRow {
  const char* name;
  GridCorner corner;
  GridAxis axis;
  GridConstraint constraint;
  int constraintCount;
  TextAnchor alignment;
  std::vector<glm::vec2> expectedTopLeft;
};

TEST_F(LayoutGroupTest, GridLayoutsFillCellsFromTheStartCorner) {
  // Five cells of 80 x 60 with spacing (10, 20) and padding 10 all round: the inner room of 380 x 280
  // takes 4 columns (4 * 90 - 10 = 350) and 3 rows.
  const GridRow rows[] = {
      {"flexible rows first",
       GridCorner::UpperLeft,
       GridAxis::Horizontal,
       GridConstraint::Flexible,
       0,
       TextAnchor::UpperLeft,
       {{10, 10}, {100, 10}, {190, 10}, {280, 10}, {10, 90}}},
      {"flexible columns first",
       GridCorner::UpperLeft,
       GridAxis::Vertical,
       GridConstraint::Flexible,
       0,
       TextAnchor::UpperLeft,
       {{10, 10}, {10, 90}, {10, 170}, {100, 10}, {100, 90}}},
      // Two columns: a block of 170 x 220 moved right by 210 and down by 60, filled from its far corner.
      {"two columns from the lower right",
       GridCorner::LowerRight,
       GridAxis::Horizontal,
       GridConstraint::FixedColumnCount,
       2,
       TextAnchor::LowerRight,
       {{310, 230}, {220, 230}, {310, 150}, {220, 150}, {310, 70}}},
      // One row: all five side by side (440 wide, past the room), centred.
      {"one row centred",
       GridCorner::UpperLeft,
       GridAxis::Horizontal,
       GridConstraint::FixedRowCount,
       1,
       TextAnchor::MiddleCenter,
       {{-20, 120}, {70, 120}, {160, 120}, {250, 120}, {340, 120}}},
  };
  for (const GridRow& row : rows) {
    SCOPED_TRACE(row.name);
    auto& grid = AddGroup<GridLayoutGroup>();
    grid.padding = {10, 10, 10, 10};
    grid.cellSize = {80, 60};
    grid.spacing = {10, 20};
    grid.startCorner = row.corner;
    grid.startAxis = row.axis;
    grid.constraint = row.constraint;
    grid.constraintCount = row.constraintCount;
    grid.childAlignment = row.alignment;
    for (int i = 0; i < 5; ++i) AddChild({30, 30}, {0.2f, 0.7f});
    LayOut();
    for (int i = 0; i < 5; ++i) {
      ExpectNear(TopLeftOf(i), row.expectedTopLeft[static_cast<size_t>(i)]);
      ExpectNear(SizeOf(i), {80, 60});
    }
    scene().Destroy(&grid);
    for (RectTransform* child : children_) scene().Destroy(&child->object());
    scene().FlushDestroyed();
    children_.clear();
  }
}

TEST_F(LayoutGroupTest, ChildrenAddedOrHiddenDuringAFrameArePlacedBeforeItEnds) {
  auto& row = AddGroup<HorizontalLayoutGroup>();
  row.childForceExpandWidth = false;
  row.spacing = 10;
  AddChild({50, 50});
  StepFrames(1);
  RectTransform& added = AddChild({70, 50});
  children_[0]->object().SetActive(false);
  // The UI lays out after LateUpdate, so what this frame draws is already in place.
  StepFrames(1);
  EXPECT_NEAR(TopLeftOf(1).x, 0.0f, 1e-3f) << "the hidden child leaves no gap";
  ExpectNear(SizeOf(1), {70, 50});
  children_[0]->object().SetActive(true);
  row.SetLayout();
  EXPECT_NEAR(added.GetWorldCorners()[0].x, 60.0f, 1e-3f) << "SetLayout places at once";
}

}  // namespace
}  // namespace qx::test
