/*
 * Guards the constants that other data depends on: event names must differ from one another,
 * stored keys must keep their exact text, and grade sounds must keep their order. The event names
 * are compared at compile time, so a clash stops the build instead of failing a test.
 */
#include "game/core/GameConst.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace qx {
namespace {

using ::testing::ElementsAre;

// Kept by hand: a new event name is covered by the check below only once it is added here.
constexpr std::array kEventNames = {GameConst::EventStartLevel,
                                    GameConst::EventSuperFireReady,
                                    GameConst::EventEnterSuperFire,
                                    GameConst::EventExitSuperFire,
                                    GameConst::EventSuperFiring,
                                    GameConst::EventOnFireDownStay,
                                    GameConst::EventShowLoading,
                                    GameConst::EventShowMessageBox,
                                    GameConst::EventShowNewAvatar,
                                    GameConst::EventSpinRewardDiamond,
                                    GameConst::EventSpinRewardSuperFire,
                                    GameConst::EventSpinRewardCannon,
                                    GameConst::EventShakeUI,
                                    GameConst::EventSpawnUIDiamonds,
                                    GameConst::EventShowCollectionReward,
                                    GameConst::EventUpdateSuperFireItem};

// The inner loop starts at i + 1, so each pair is compared once and no name with itself.
constexpr bool AllDistinct(const auto& names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (std::size_t j = i + 1; j < names.size(); ++j) {
      if (names[i] == names[j]) return false;
    }
  }
  return true;
}

// Two events sharing a name would share one handler list.
static_assert(AllDistinct(kEventNames));

TEST(GameConstTest, StoredKeysKeepTheirShippedSpelling) {
  // Saved player data is found again only under these exact texts.
  EXPECT_EQ(GameConst::KeyBossLevelUsedLibrary, "BossLevelUserdLibrary");
  // The keys follow no common spelling or prefix; making them uniform would leave existing saves
  // unread.
  EXPECT_EQ(GameConst::KeySubLevelUsedLibrary, "SubLevelUsedLibrary");
  EXPECT_EQ(GameConst::KeyGuideInfoDic, "PPKey_GuideInfoDic");
  EXPECT_EQ(GameConst::KeyIsNewUser, "PPKey_IsNewUser");
  EXPECT_EQ(GameConst::KeyRegisterTime, "PPKey_RegisterTime");
}

TEST(GameConstTest, GradeSoundsFollowTheGradeOrder) {
  // ElementsAre checks order and length too, so swapping two sounds fails although every path is
  // still present.
  EXPECT_THAT(GameConst::PathGradeSounds,
              ElementsAre("Sounds/strike", "Sounds/spare", "Sounds/good", "Sounds/safe", "Sounds/lucky"));
}

}  // namespace
}  // namespace qx
