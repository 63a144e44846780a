/*
 * Tests the pool that hands out level indexes without repeating one inside a window of recent
 * picks. A pool splits its range into a free and a used list: a pick moves an index to used, and
 * the oldest used one returns to free when the window is full. PickAndCheck replays that rule in a
 * separate model and compares it with each pick, and ExpectPartitionsRange checks that no index
 * was lost or doubled. Seeded engines stand in for the game's random source.
 */
#include "game/core/LevelLibraryPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "game/core/GameConfig.h"

namespace qx {
namespace {

// The engine is captured by reference, so successive functions continue one sequence, and the
// engine must outlive them. The standard distribution includes both ends, hence the minus one:
// bounds 0 and 5 draw 0 to 4.
LevelLibraryPool::RandomIndex SeededIndex(std::mt19937& engine) {
  return [&engine](int min, int maxExclusive) {
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine);
  };
}

// Free and used together hold every index of the range exactly once.
void ExpectPartitionsRange(const LevelLibraryPool& pool) {
  std::vector<int> all = pool.Used();
  all.insert(all.end(), pool.Free().begin(), pool.Free().end());
  std::sort(all.begin(), all.end());
  // A lost index makes the sorted union shorter than this list and a doubled one makes it longer,
  // so one comparison finds both.
  std::vector<int> range(static_cast<std::size_t>(pool.Range().Size()));
  std::iota(range.begin(), range.end(), pool.Range().First);
  EXPECT_EQ(all, range);
}

// Picks `count` times and checks each pick against the picks before it, starting from the pool's used list.
void PickAndCheck(LevelLibraryPool& pool, std::mt19937& engine, int count) {
  const LevelLibraryRange range = pool.Range();
  std::deque<int> recent(pool.Used().begin(), pool.Used().end());
  for (int i = 0; i < count; ++i) {
    const int index = pool.Pick(SeededIndex(engine));
    ASSERT_GE(index, range.First);
    ASSERT_LE(index, range.Last);
    // A window wider than the range cannot be kept: with 0..2 and window 10, the fourth pick has
    // to repeat one of three indexes. A window equal to the size still works, as 0..4 with window
    // 5 blocks four and leaves one free.
    const bool canRepeatNow = range.Window > range.Size();
    if (!canRepeatNow) {
      ASSERT_EQ(std::find(recent.begin(), recent.end(), index), recent.end())
          << "pick " << i << " repeated " << index << " inside the window";
    }
    // The window counts the coming pick too, so the model keeps Window - 1 entries. Window 1 keeps
    // none and allows an immediate repeat.
    recent.push_back(index);
    while (static_cast<int>(recent.size()) > range.Window - 1) recent.pop_front();
    ASSERT_LE(static_cast<int>(pool.Used().size()), std::max(range.Window - 1, 0));
  }
  ExpectPartitionsRange(pool);
}

struct RangeCase {
  std::string name;
  LevelLibraryRange range;
};

class PoolRanges : public testing::TestWithParam<RangeCase> {};

TEST_P(PoolRanges, PicksStayInRangeAndNeverRepeatInsideTheWindow) {
  for (unsigned seed : {1u, 7u, 2024u}) {
    std::mt19937 engine(seed);
    LevelLibraryPool pool(GetParam().range);
    PickAndCheck(pool, engine, 3000);
  }
}

INSTANTIATE_TEST_SUITE_P(Ranges, PoolRanges,
                         testing::Values(RangeCase{"SubLevelLibrary0", GameConfig::SubLevelLibraryRanges[0]},
                                         RangeCase{"SubLevelLibrary1", GameConfig::SubLevelLibraryRanges[1]},
                                         RangeCase{"BossLevels", GameConfig::BossLevelRange},
                                         RangeCase{"WindowOneBelowSize", {3, 7, 4}},
                                         RangeCase{"WindowOfOne", {0, 4, 1}},
                                         RangeCase{"WindowEqualsSize", {0, 4, 5}},
                                         RangeCase{"WindowAboveSize", {0, 2, 10}}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(LevelLibraryPool, FirstPickIsFreeAgainRightAfterAFullWindow) {
  std::mt19937 engine(99);
  LevelLibraryPool pool(GameConfig::SubLevelLibraryRanges[0]);
  std::vector<int> picks;
  // The count has to match this range's window. After 120 picks the used list holds the last 119,
  // and the first pick has just gone back to the end of the free list.
  for (int i = 0; i < 120; ++i) picks.push_back(pool.Pick(SeededIndex(engine)));

  std::vector<int> sorted = picks;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  ASSERT_FALSE(pool.Free().empty());
  EXPECT_EQ(pool.Free().back(), picks.front());

  // Drawing the highest position takes the end of the free list, where the first pick now lies.
  const auto lastFree = [](int, int maxExclusive) { return maxExclusive - 1; };
  EXPECT_EQ(pool.Pick(lastFree), picks.front());
}

struct StoredCase {
  std::string name;
  std::vector<int> stored;
  std::vector<int> expectedUsed;
};

class StoredUsedList : public testing::TestWithParam<StoredCase> {};

// Range 10..19 with window 4, so at most three recent picks are kept.
TEST_P(StoredUsedList, LoadKeepsOnlyValidRecentEntries) {
  LevelLibraryPool pool({10, 19, 4});
  std::mt19937 engine(5);
  pool.Pick(SeededIndex(engine));  // a load replaces whatever was picked before

  pool.Load(GetParam().stored);

  EXPECT_EQ(pool.Used(), GetParam().expectedUsed);
  ExpectPartitionsRange(pool);
  // The check starts from the loaded used list, so loaded entries must block repeats just as
  // picked ones do.
  PickAndCheck(pool, engine, 500);
}

INSTANTIATE_TEST_SUITE_P(Lists, StoredUsedList,
                         testing::Values(StoredCase{"Empty", {}, {}}, StoredCase{"Valid", {12, 15}, {12, 15}},
                                         StoredCase{"OutOfRange", {9, 12, 20, -1, 15, 1000}, {12, 15}},
                                         StoredCase{"RepeatKeepsNewestUse", {12, 15, 12}, {15, 12}},
                                         StoredCase{"TooLongKeepsNewest", {10, 11, 12, 13, 14}, {12, 13, 14}},
                                         StoredCase{
                                             "EverythingWrong", {14, 99, 14, 13, 13, 11, -5}, {14, 13, 11}}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(LevelLibraryPool, ExhaustedLibraryStartsOverInsteadOfReadingPastTheEnd) {
  LevelLibraryPool pool({0, 2, 10});
  // Window 10 would keep up to nine entries, so all three indexes stay used and none is free for
  // the next pick.
  pool.Load({0, 1, 2});
  ASSERT_TRUE(pool.Free().empty());

  std::mt19937 engine(3);
  const int index = pool.Pick(SeededIndex(engine));

  EXPECT_GE(index, 0);
  EXPECT_LE(index, 2);
  EXPECT_EQ(pool.Used(), std::vector<int>{index});
  ExpectPartitionsRange(pool);
}

}  // namespace
}  // namespace qx
