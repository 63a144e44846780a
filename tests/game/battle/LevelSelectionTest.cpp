/*
 * Covers the two steps from a level number to the name of its data. ChooseLevelData turns the
 * rules, a level and a sub-level into a boss flag, an index and a random flag; LevelDataName then
 * looks that index up in the level list or the boss list. Random draws come in as functions, so
 * the tests pass fixed ones and the results are repeatable.
 */
#include "game/battle/LevelSelection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qx {
namespace {

// Neither pick equals what the fixed formula would give in its random case (160 for level 41, 42
// for boss 43), so a match proves that the draw was used.
constexpr int kSubLevelPick = 150;
constexpr int kBossPick = 33;

// The lambda keeps the pointer, so the vector must outlive the returned picks; with null nothing
// is recorded.
LevelPicks FixedPicks(std::vector<int>* subLevelDrawsFor = nullptr) {
  return {[subLevelDrawsFor](int level) {
            if (subLevelDrawsFor) subLevelDrawsFor->push_back(level);
            return kSubLevelPick;
          },
          [] { return kBossPick; }};
}

struct SelectionCase {
  const char* name;
  LevelSelectionRules rules;
  int level;
  int subLevel;
  LevelDataChoice expected;
};

class ChooseLevelDataCases : public testing::TestWithParam<SelectionCase> {};

TEST_P(ChooseLevelDataCases, PicksTheExpectedData) {
  const SelectionCase& c = GetParam();
  const LevelDataChoice choice = ChooseLevelData(c.rules, c.level, c.subLevel, FixedPicks());
  EXPECT_EQ(choice.boss, c.expected.boss);
  EXPECT_EQ(choice.index, c.expected.index);
  EXPECT_EQ(choice.random, c.expected.random);
}

// Levels count from 1 and sub-levels from 0. With 4 ordinary sub-levels, level 3 sub-level 2 gives
// (3 - 1) * 4 + 2 = 10, and sub-level 4 is the boss, with index level - 1. In {4, 40, 42, ...}
// levels past 40 and bosses past 42 are drawn at random. The last member maps a level to a boss
// index and wins over both the fixed and the random boss.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseLevelDataCases,
    testing::Values(
        SelectionCase{"FixedLevel", {4, 10, 10, {}}, 3, 2, {false, 10, false}},
        SelectionCase{"FirstSubLevelOfLevelOne", {4, 10, 10, {}}, 1, 0, {false, 0, false}},
        SelectionCase{"LastFixedLevel", {4, 40, 42, {}}, 40, 3, {false, 159, false}},
        SelectionCase{"RandomPastTheFixedLevels", {4, 40, 42, {}}, 41, 0, {false, kSubLevelPick, true}},
        SelectionCase{"FixedBoss", {4, 10, 10, {}}, 5, 4, {true, 4, false}},
        SelectionCase{"LastFixedBoss", {4, 40, 42, {}}, 42, 4, {true, 41, false}},
        SelectionCase{"RandomBoss", {4, 40, 42, {}}, 43, 4, {true, kBossPick, true}},
        SelectionCase{"OverrideBeatsFixedBoss", {4, 40, 42, {{5, 17}}}, 5, 4, {true, 17, false}},
        SelectionCase{"OverrideBeatsRandomBoss", {4, 40, 42, {{50, 2}}}, 50, 4, {true, 2, false}},
        SelectionCase{"OverrideOnlyForBossSubLevel", {4, 40, 42, {{5, 30}}}, 5, 1, {false, 17, false}}),
    [](const testing::TestParamInfo<SelectionCase>& param) { return std::string(param.param.name); });

TEST(LevelSelectionTest, RandomSubLevelDrawIsForTheLevel) {
  std::vector<int> drawsFor;
  ChooseLevelData({4, 40, 42, {}}, 200, 1, FixedPicks(&drawsFor));
  // Comparing the whole vector also proves that the draw is made exactly once.
  EXPECT_EQ(drawsFor, std::vector<int>{200});
}

TEST(LevelSelectionTest, NameOutsideTheListIsAnErrorThatNamesTheList) {
  const std::vector<std::string> levels{"Level_000", "Level_001"};
  const std::vector<std::string> bosses{"Boss_00"};
  EXPECT_EQ(LevelDataName({false, 1, false}, levels, bosses).value(), "Level_001");
  EXPECT_EQ(LevelDataName({true, 0, false}, levels, bosses).value(), "Boss_00");
  // Index 2 is one past the end of a two-name list.
  auto past = LevelDataName({false, 2, false}, levels, bosses);
  ASSERT_FALSE(past);
  EXPECT_NE(past.error().find("levelPrefabNames"), std::string::npos);
  auto negative = LevelDataName({true, -1, false}, levels, bosses);
  ASSERT_FALSE(negative);
  EXPECT_NE(negative.error().find("bossPrefabNames"), std::string::npos);
}

}  // namespace
}  // namespace qx
