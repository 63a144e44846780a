// The snap-to-child carousel: its arithmetic, then the component on a scroll view in a headless canvas.

#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/ObjectTree.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameUtils.h"
#include "game/shop/CarouselLayout.h"
#include "game/shop/CenterOnChild.h"
#include "tests/support/EngineFixture.h"

namespace qx::test {
namespace {

TEST(CarouselLayoutTest, RowPositionsDifferBySpacingAndHalfOfEachWidth) {
  // A position is the content x that brings a child to the middle of the view. Each step is the
  // spacing plus half of both neighbours: 150, then 150 - 100 = 50, then 50 - 100 = -50.
  const std::vector<float> positions = RowCentringPositions(400, {100, 60, 100}, 20);
  ASSERT_EQ(positions.size(), 3u);
  EXPECT_FLOAT_EQ(positions[0], 150);             // 400/2 - 100/2
  EXPECT_FLOAT_EQ(positions[1], 150 - (20 + 30 + 50));
  EXPECT_FLOAT_EQ(positions[2], positions[1] - (20 + 50 + 30));
  // Columns run the other way: the first is -(300/2 - 100/2) = -100, and the next adds 10 + 50 +
  // 50 = 110 to reach 10.
  const std::vector<float> column = ColumnCentringPositions(300, {100, 100}, 10);
  EXPECT_FLOAT_EQ(column[0], -100);
  EXPECT_FLOAT_EQ(column[1], 10);
  // Grid cells share one size, so the step is 80 + 10 = 90, starting from 400/2 - 80/2 = 160.
  const std::vector<float> grid = GridCentringPositions(ScrollDirection::Horizontal, 400, 80, 10, 3);
  EXPECT_EQ(grid, (std::vector<float>{160, 70, -20}));
}

TEST(CarouselLayoutTest, NearestPositionTable) {
  const std::vector<float> positions{150, 30, -90};
  struct Case {
    float at;
    int index;
  };
  // At 89 child 1 is 59 away and child 0 is 61; at 90 both are 60 away and the earlier one wins.
  // Values beyond either end stay with the end child.
  const Case cases[] = {{150, 0}, {500, 0}, {90, 0} /* halfway: the earlier child */, {89, 1}, {-1000, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    const NearestPosition nearest = FindNearestPosition(positions, c.at);
    EXPECT_EQ(nearest.index, c.index);
    EXPECT_FLOAT_EQ(nearest.position, positions[static_cast<size_t>(c.index)]);
  }
  // An empty list gives -1, which must be tested for before it is used as an index.
  EXPECT_EQ(FindNearestPosition({}, 3).index, -1);
}

TEST(CarouselLayoutTest, MagnificationFallsLinearlyToOneChildAway) {
  EXPECT_FLOAT_EQ(MagnifiedScale(CentreDistance(0, 100), 3), 3);
  // The distance is the offset over the child's size, without sign and capped at 1. Here 50 / 100
  // = 0.5, and the scale is 3 - 0.5 * (3 - 1) = 2.
  EXPECT_FLOAT_EQ(MagnifiedScale(CentreDistance(-50, 100), 3), 2);
  EXPECT_FLOAT_EQ(MagnifiedScale(CentreDistance(100, 100), 3), 1);
  EXPECT_FLOAT_EQ(MagnifiedScale(CentreDistance(400, 100), 3), 1);
  // A child without a size is not magnified, and nothing divides by zero.
  EXPECT_FLOAT_EQ(CentreDistance(0, 0), 1);
  EXPECT_FLOAT_EQ(MagnifiedScale(CentreDistance(0, 0), 3), 1);
}

// A 400-unit view, five 100-unit children 20 apart in a row: centred at content x 150, 30, -90, -210, -330.
class CenterOnChildTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Area and View stretch with the canvas, so this width gives the 400-unit view that the
    // expected positions rest on.
    Screen::SetSize(400, 800);
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < 5; ++i) children.push_back(Node("Item" + std::to_string(i), Rect({0, 0.5}, {0, 0.5}, {0.5, 0.5}, {100, 100})));
    nlohmann::json content = Node("Content", Rect({0, 0.5}, {0, 0.5}, {0, 0.5}, {100, 100}));
    content["components"].push_back({{"type", "HorizontalLayoutGroup"}, {"spacing", 20}, {"childAlignment", "MiddleLeft"},
                                      {"childForceExpandWidth", false}, {"childForceExpandHeight", false}});
    content["children"] = children;
    nlohmann::json view = Node("View", Rect({0, 0}, {1, 1}, {0, 0.5}, {0, 0}));
    view["active"] = false;
    view["components"].push_back({{"type", "Image"}, {"color", {1, 1, 1, 0}}});
    view["components"].push_back({{"type", "ScrollRect"}, {"content", "Area/View/Content"}, {"vertical", false},
                                  {"inertia", false}});
    view["components"].push_back({{"type", "CenterOnChild"}, {"MoveTime", 0.2}, {"MaxScale", 2}});
    // Component 0 is the RectTransform and 1 the layout group. The erase has to come before
    // content is placed in view, because JSON values are copied and a later change would not reach
    // the tree.
    if (!withLayout) content["components"].erase(1);
    view["children"] = {content};
    nlohmann::json area = Node("Area", Rect({0, 0.5}, {1, 0.5}, {0, 0.5}, {0, 200}));
    area["children"] = {view};
    nlohmann::json canvas = {{"name", "Canvas"}, {"layer", "UI"},
                             {"components", {{{"type", "Canvas"}}}}, {"children", {area}}};
    source.tree = canvas;
    source.file = "carousel test";
    auto built = Instantiate(scene(), source);
    ASSERT_TRUE(built) << built.error();
    root = built.value();
    StepFrames(1);
    Object* viewObject = Find("View");
    ASSERT_NE(viewObject, nullptr);
    carousel = viewObject->GetComponent<CenterOnChild>();
    ASSERT_NE(carousel, nullptr);
    // Both listeners are attached while the view is still inactive; otherwise the first centring,
    // which happens on enabling, would go unrecorded.
    carousel->ActionOnEndDrag.AddListener(Delegate<void(int)>([this](int index) { centred.push_back(index); }));
    carousel->ActionOnBeginDrag.AddListener(Delegate<void()>([this] { ++begun; }));
    // Measured only now, with every child in place.
    viewObject->SetActive(true);
    StepFrames(15);  // the glide of the first centring
  }

  Object* Find(const std::string& name) const {
    Transform* found = GameUtils::FindChildRecursive(root->transform(), name);
    return found ? &found->object() : nullptr;
  }

  static nlohmann::json Rect(glm::vec2 min, glm::vec2 max, glm::vec2 pivot, glm::vec2 size) {
    return {{"type", "RectTransform"}, {"anchorMin", {min.x, min.y}}, {"anchorMax", {max.x, max.y}},
            {"pivot", {pivot.x, pivot.y}}, {"sizeDelta", {size.x, size.y}}};
  }
  static nlohmann::json Node(const std::string& name, nlohmann::json rect) {
    return {{"name", name}, {"layer", "UI"}, {"components", {rect}}};
  }

  // The view's pivot and the content's anchor and pivot all lie on the left edge, so this local x
  // equals the anchored x that MoveContentTo sets.
  float ContentX() const { return carousel->content()->transform().localPosition().x; }
  void MoveContentTo(float x) {
    RectTransform* content = carousel->content();
    content->SetAnchoredPosition({x, content->anchoredPosition().y});
  }
  // Calls the handlers directly with an empty event. The release picks a child by where the
  // content stands, so the move has to come between the two calls.
  void Drag(float toX) {
    PointerEventData data;
    carousel->OnBeginDrag(data);
    MoveContentTo(toX);
    carousel->OnEndDrag(data);
  }

  // SetUp reads this, so a derived fixture must set it before calling the base SetUp.
  bool withLayout = true;
  Template source;
  Object* root = nullptr;
  CenterOnChild* carousel = nullptr;
  std::vector<int> centred;
  int begun = 0;
};

TEST_F(CenterOnChildTest, EnableCentresTheFirstChildWhenNoCannonIsEquipped) {
  // The first is 400/2 - 100/2 = 150, and each step is a width of 100 plus the spacing of 20.
  EXPECT_EQ(carousel->childPositions(), (std::vector<float>{150, 30, -90, -210, -330}));
  // One entry: enabling notifies once, and the glide that follows adds nothing.
  EXPECT_EQ(centred, std::vector<int>{0});
  EXPECT_NEAR(ContentX(), 150, 0.01);
  EXPECT_NE(carousel->CurCenterChildItem(), nullptr);
  EXPECT_EQ(carousel->CurCenterChildItem()->name(), "Item0");
  EXPECT_NEAR(carousel->CurCenterChildItem()->transform().localScale().x, 2, 0.01);
  // At rest child 1 is 120 from the centre, more than its width of 100, so it keeps its normal
  // scale.
  EXPECT_NEAR(Find("Item1")->transform().localScale().x, 1, 0.01);
}

TEST_F(CenterOnChildTest, DragSnapsToTheNearestChildOnEitherSide) {
  struct Case {
    float releasedAt;
    int index;
  };
  // Released at -100 the content is 10 from child 2 at -90, and at 20 it is 10 from child 1 at 30.
  // The values 900 and -2000 lie past the ends.
  const Case cases[] = {{-100, 2}, {20, 1}, {90, 0} /* halfway keeps the earlier */, {900, 0}, {-2000, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.releasedAt);
    centred.clear();
    const int begunBefore = begun;
    Drag(c.releasedAt);
    EXPECT_EQ(begun, begunBefore + 1);
    // Checked before a frame is stepped: the notice comes with the release, not when the glide
    // arrives.
    EXPECT_EQ(centred, std::vector<int>{c.index});
    // The content takes MoveTime to glide into place, so its position can be checked only after
    // these frames.
    StepFrames(15);
    EXPECT_NEAR(ContentX(), carousel->childPositions()[static_cast<size_t>(c.index)], 0.01);
    EXPECT_EQ(carousel->CurCenterChildItem()->name(), "Item" + std::to_string(c.index));
  }
}

TEST_F(CenterOnChildTest, HalfwayChildrenAreHalfMagnified) {
  // 90 is 60 away from both 150 and 30. Over a width of 100 that is 0.6, so with a MaxScale of 2
  // the scale is 2 - 0.6 * (2 - 1) = 1.4. It is not 1.5, because the distance is measured in
  // widths and not in steps of 120.
  MoveContentTo(90);  // between children 0 and 1
  StepFrames(1);
  EXPECT_NEAR(Find("Item0")->transform().localScale().x, 1.4, 0.01);
  EXPECT_NEAR(Find("Item1")->transform().localScale().x, 1.4, 0.01);
}

TEST_F(CenterOnChildTest, IndexOutsideTheChildrenCentresTheNearestValidOne) {
  centred.clear();
  // -1 becomes 0 and 99 becomes 4. The first call notifies even though child 0 is already centred.
  carousel->SetCenterChild(-1);
  carousel->SetCenterChild(99);
  EXPECT_EQ(centred, (std::vector<int>{0, 4}));
  PointerEventData data;
  // No OnEndDrag follows, so the check below sees the carousel in the middle of a drag.
  carousel->OnBeginDrag(data);
  EXPECT_EQ(carousel->CurCenterChildItem(), nullptr);  // nothing is centred during a drag
}

class CenterOnChildWithoutLayoutTest : public CenterOnChildTest {
 protected:
  void SetUp() override {
    withLayout = false;
    CenterOnChildTest::SetUp();
  }
};

TEST_F(CenterOnChildWithoutLayoutTest, NoPositionsNotifyNobody) {
  EXPECT_TRUE(carousel->childPositions().empty());
  EXPECT_TRUE(centred.empty());
  // Without the layout group there are no positions, so neither the release nor SetCenterChild has
  // a child to report. The start of the drag is still announced.
  Drag(-100);
  carousel->SetCenterChild(0);
  EXPECT_TRUE(centred.empty());
  EXPECT_EQ(begun, 1);
}

}  // namespace
}  // namespace qx::test
