// The sprite-sheet animator: the random cell it starts on, the given offset and scale, the roll through
// every cell, and the tile counts it cannot use.

#include "game/battle/RandomMaterialUV.h"

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/game/battle/BattleFixture.h"

namespace qx::test {
namespace {

class RandomMaterialUVTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    shared_ = std::make_shared<Material>();
  }

  // An inactive object, so the fields are set before the component is enabled, as a scene file does.
  RandomMaterialUV& MakeSheet(float tileX, float tileY) {
    Object& quad = scene().CreateObject("Quad");
    quad.SetActive(false);
    quad.AddComponent<MeshRenderer>()->SetSharedMaterial(shared_);
    auto* sheet = quad.AddComponent<RandomMaterialUV>();
    sheet->tileX = tileX;
    sheet->tileY = tileY;
    return *sheet;
  }

  // Enabling is what picks a cell, so switching off and on draws again without building a new
  // object.
  static void Reenable(RandomMaterialUV& sheet) {
    sheet.SetEnabled(false);
    sheet.SetEnabled(true);
  }

  static glm::vec2 OffsetOf(const RandomMaterialUV& sheet) { return sheet.material->mainTextureOffset(); }
  static glm::vec2 ScaleOf(const RandomMaterialUV& sheet) { return sheet.material->mainTextureScale(); }

  std::shared_ptr<Material> shared_;
};

TEST_F(RandomMaterialUVTest, StartsOnAnyCellOfTheSheetOnItsOwnMaterial) {
  RandomMaterialUV& sheet = MakeSheet(4.0f, 2.0f);
  sheet.object().SetActive(true);
  // The offset and scale helpers dereference this pointer, so a missing material has to stop the
  // test here.
  ASSERT_NE(sheet.material, nullptr);
  EXPECT_NE(sheet.material, shared_) << "a copy of its own";

  std::set<std::pair<float, float>> seen;
  // With eight equally likely cells, the chance that 400 draws miss one of them is negligible, so
  // the set comparison below does not depend on luck.
  for (int enable = 0; enable < 400; ++enable) {
    Reenable(sheet);
    seen.insert({OffsetOf(sheet).x, OffsetOf(sheet).y});
    EXPECT_EQ(ScaleOf(sheet), glm::vec2(0.25f, 0.5f));
    EXPECT_EQ(sheet.cellOffset, OffsetOf(sheet));
  }
  std::set<std::pair<float, float>> cells;
  // Multiples of 0.25 and 0.5 are exact in binary floating point, which is why these pairs can be
  // compared with the drawn offsets without a tolerance.
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 2; ++row) cells.insert({0.25f * column, 0.5f * row});
  }
  EXPECT_EQ(seen, cells) << "every one of the eight cells, and nothing else";
  EXPECT_EQ(shared_->mainTextureOffset(), glm::vec2(0.0f)) << "the shared material is left alone";
  EXPECT_EQ(shared_->mainTextureScale(), glm::vec2(1.0f));
}

TEST_F(RandomMaterialUVTest, TileCountsBelowOneCountAsOne) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // NaN fails every ordered comparison, so a plain "less than one" test would let it through. The
  // last pair has one usable count beside an unusable one, so the axes are judged separately.
  const std::pair<float, float> tiles[] = {{0.0f, 0.0f}, {-3.0f, 0.5f}, {nan, 1.0f}, {1.0f, -1.0f}};
  for (const auto& [tileX, tileY] : tiles) {
    SCOPED_TRACE(testing::Message() << tileX << " x " << tileY);
    RandomMaterialUV& sheet = MakeSheet(tileX, tileY);
    sheet.Roll = true;
    sheet.object().SetActive(true);
    EXPECT_EQ(OffsetOf(sheet), glm::vec2(0.0f));
    EXPECT_EQ(ScaleOf(sheet), glm::vec2(1.0f));
    StepFrames(7);
    EXPECT_EQ(OffsetOf(sheet), glm::vec2(0.0f)) << "rolling over the one cell";
    EXPECT_EQ(ScaleOf(sheet), glm::vec2(1.0f));
  }
}

// The cell number is the time times ten, wrapped at eight; the column is its remainder by four and
// the row its quotient. At 13 frames, 0.65 s gives 6.5, so cell 6: column 2, row 1, offset (0.5,
// 0.5). At 19 frames, 9.5 gives cell 9, which wraps to cell 1 and offset (0.25, 0).
TEST_F(RandomMaterialUVTest, RollWalksEveryCellRowByRowAndStartsOver) {
  RandomMaterialUV& sheet = MakeSheet(4.0f, 2.0f);
  sheet.Roll = true;
  sheet.object().SetActive(true);
  // Frames of 0.05 s at 10 cells a second: two frames a cell, each check halfway through a cell.
  const struct {
    int frames;  // from the start of the game
    glm::vec2 offset;
  } checks[] = {{3, {0.25f, 0.0f}}, {13, {0.5f, 0.5f}}, {15, {0.75f, 0.5f}}, {19, {0.25f, 0.0f}}};
  int stepped = 0;
  for (const auto& check : checks) {
    // The table holds totals, so just the difference is stepped: 3, then 10, 2 and 4 frames.
    StepFrames(check.frames - stepped, 0.05f);
    stepped = check.frames;
    SCOPED_TRACE(testing::Message() << Time::time() << " s");
    EXPECT_LT(glm::distance(OffsetOf(sheet), check.offset), 1e-6f);
    EXPECT_EQ(ScaleOf(sheet), glm::vec2(0.25f, 0.5f));
  }
}

TEST_F(RandomMaterialUVTest, GivenOffsetAndScaleWinAtEnableButTheRollGoesOn) {
  RandomMaterialUV& sheet = MakeSheet(24.0f, 1.0f);
  sheet.AssignOffsetAndSize = true;
  sheet.Offset = {0.3f, 0.7f};
  sheet.Scale = {2.0f, 3.0f};
  sheet.Roll = true;
  sheet.object().SetActive(true);
  // Read before any frame is stepped, because the roll replaces both given values once it runs.
  EXPECT_EQ(OffsetOf(sheet), glm::vec2(0.3f, 0.7f));
  EXPECT_EQ(ScaleOf(sheet), glm::vec2(2.0f, 3.0f));

  StepFrames(7, 0.05f);  // 0.35 s: the fourth cell of the row
  // 0.35 s at ten cells a second is 3.5, so cell 3 counted from zero. Twenty-fourths are not exact
  // in binary, hence the tolerance here and on the scale.
  EXPECT_LT(glm::distance(OffsetOf(sheet), glm::vec2(3.0f / 24.0f, 0.0f)), 1e-6f);
  EXPECT_LT(glm::distance(ScaleOf(sheet), glm::vec2(1.0f / 24.0f, 1.0f)), 1e-6f);
}

}  // namespace
}  // namespace qx::test
