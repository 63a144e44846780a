// The HUD's shell icons: how many show for a count, and that the cannon and the level manager keep them
// up to date (each shot, each load, each shell a continue gives back).

#include "game/ui/AmmoDisplay.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/ObjectTree.h"
#include "engine/routine/Routine.h"
#include "tests/game/battle/BattleScene.h"
#include "tests/game/battle/CannonFixture.h"

namespace qx::test {
namespace {

// A display as the HUD holds it: `left` shell icons and `right` bonus icons under it.
AmmoDisplay& BuildDisplay(Scene& scene, int left, int right) {
  // The same names go into the children and into the path lists, so the component's references
  // resolve to these icons: left = 5 gives L0 to L4.
  nlohmann::json children = nlohmann::json::array();
  nlohmann::json leftPaths = nlohmann::json::array();
  nlohmann::json rightPaths = nlohmann::json::array();
  for (int i = 0; i < left; ++i) {
    children.push_back({{"name", "L" + std::to_string(i)}});
    leftPaths.push_back("L" + std::to_string(i));
  }
  for (int i = 0; i < right; ++i) {
    children.push_back({{"name", "R" + std::to_string(i)}});
    rightPaths.push_back("R" + std::to_string(i));
  }
  Template source;
  source.file = "AmmoDisplay";
  source.tree = {
      {"name", "AmmoDisplay"},
      {"components", {{{"type", "AmmoDisplay"}, {"LeftAmmos", leftPaths}, {"RightAmmos", rightPaths}}}},
      {"children", children}};
  // The scene owns the object made here; the returned reference is good only until that object is
  // destroyed.
  auto made = Instantiate(scene, source);
  EXPECT_TRUE(made) << made.error();
  return *made.value()->GetComponent<AmmoDisplay>();
}

// Counts active icons and checks that they leave no gap: with icons 0 and 2 active, i is 2 while
// shown is 1, and the check fails. Every entry must still exist, since each is dereferenced.
int Shown(const std::vector<Ref<Object>>& icons) {
  int shown = 0;
  for (size_t i = 0; i < icons.size(); ++i) {
    if (!icons[i]->activeSelf()) continue;
    EXPECT_EQ(static_cast<int>(i), shown) << "the shown icons come first";
    ++shown;
  }
  return shown;
}

using AmmoDisplayTest = BattleFixture;

TEST_F(AmmoDisplayTest, ShowsTheFirstNIcons) {
  AmmoDisplay& display = BuildDisplay(scene(), 5, 3);
  EXPECT_EQ(AmmoDisplay::Instance, &display);
  // 8 exceeds the 5 icons and is capped, while -2 counts as none. The last row, 1 after two empty
  // ones, shows that hidden icons come back.
  const struct {
    int count;
    int shown;
  } cases[] = {{3, 3}, {5, 5}, {8, 5}, {0, 0}, {-2, 0}, {1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    display.UpdateAmmonCount(c.count);
    EXPECT_EQ(Shown(display.LeftAmmos), c.shown);
    display.UpdateExtraAmmonCount(c.count);
    // The right row has 3 icons, so an expected 5 becomes 3 there.
    EXPECT_EQ(Shown(display.RightAmmos), std::min(c.shown, 3));
  }

  scene().Destroy(display.LeftAmmos[4].Get());
  // The frame lets the destruction take effect before the update meets the missing icon.
  StepFrames(1);
  display.UpdateAmmonCount(5);  // a missing icon is passed over
  EXPECT_TRUE(display.LeftAmmos[3]->activeSelf());
}

// Destroying the older display must not clear Instance, which already points to the newer one.
// Destroying the current one clears it, so no dangling pointer is left.
TEST_F(AmmoDisplayTest, InstanceIsTheDisplayCreatedLast) {
  AmmoDisplay& first = BuildDisplay(scene(), 1, 1);
  AmmoDisplay& second = BuildDisplay(scene(), 1, 1);
  EXPECT_EQ(AmmoDisplay::Instance, &second);
  scene().Destroy(&first.object());
  StepFrames(1);
  EXPECT_EQ(AmmoDisplay::Instance, &second);
  scene().Destroy(&second.object());
  StepFrames(1);
  EXPECT_EQ(AmmoDisplay::Instance, nullptr);
}

using AmmoDisplayCannonTest = CannonFixture;

TEST_F(AmmoDisplayCannonTest, EachShotAndEachGiftOfShellsShows) {
  AmmoDisplay& display = BuildDisplay(scene(), 5, 5);
  CannonController& gun = MakeCannon("Cannon_01");
  // The shot takes one from each row: 3 shells become 2 and 2 bonus icons become 1. The gift of 2
  // then makes 4 shells.
  gun.noOfBalls = 3;
  gun.AddExtraBalls(2);
  EXPECT_EQ(Shown(display.RightAmmos), 2);

  Press();
  EXPECT_EQ(Shown(display.LeftAmmos), 2);
  EXPECT_EQ(Shown(display.RightAmmos), 1);

  gun.AddBalls(2);
  EXPECT_EQ(Shown(display.LeftAmmos), 4);
}

using AmmoDisplayLevelTest = BattleSceneFixture;

TEST_F(AmmoDisplayLevelTest, LoadShowsTheGrantedShellsAndAContinueEachShellItGivesBack) {
  LoadBattle();
  // Both rows are longer than the counts expected, 6 for 5 and 4 for 2, so a count that is too
  // high would show instead of being capped.
  AmmoDisplay& display = BuildDisplay(scene(), 6, 4);
  world().Play(1, 0, 2);  // "L0" grants 5 shells
  EXPECT_EQ(Shown(display.LeftAmmos), 5);
  EXPECT_EQ(Shown(display.RightAmmos), 2);

  cannon().noOfBalls = 0;
  // The shell count was assigned straight to the field, so the display is told separately.
  display.UpdateAmmonCount(0);
  world().StartRoutine(world().ContinueGame());
  // At 0.02 s a frame, nothing has come back after 0.32 s, one shell by 0.36 s, two by 0.70 s and
  // three by 1.04 s. The first two rows bracket the first shell closely.
  const struct {
    int frames;  // of 0.02 s since the continue began
    int shown;
  } steps[] = {{16, 0}, {18, 1}, {35, 2}, {52, 3}};
  int stepped = 0;
  for (const auto& step : steps) {
    // The frame counts are totals, so only the difference is stepped: from 16 to 18 is 2 frames.
    StepFrames(step.frames - stepped);
    stepped = step.frames;
    EXPECT_EQ(Shown(display.LeftAmmos), step.shown) << step.frames * 0.02 << " s into the continue";
    EXPECT_EQ(cannon().noOfBalls, step.shown);
  }
}

}  // namespace
}  // namespace qx::test
