// The cannon's model change with the game's turret models.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConst.h"
#include "tests/game/battle/CannonFixture.h"

namespace qx::test {
namespace {

using CannonAvatarTest = CannonFixture;

// The cannon's live models: its children named after a turret template.
std::vector<Object*> Models(CannonController& cannon) {
  std::vector<Object*> models;
  for (Transform* child : cannon.transform().children()) {
    // During a change the old model may be marked for destruction while still a child of the
    // cannon. Leaving it out means a finished change counts exactly one model.
    if (child->object().name().starts_with("Cannon_") && !child->object().IsDestroying()) {
      models.push_back(&child->object());
    }
  }
  return models;
}

bool BelongsTo(const Ref<Transform>& point, const Object& model) {
  // An empty point gives false, so a point that was not found fails the check in the same way as
  // one left on another model.
  return point && point->IsChildOf(model.transform());
}

TEST_F(CannonAvatarTest, StartsWithThePlayersCannonAndItsPoints) {
  MakeCannon("Cannon_05");
  ASSERT_EQ(Models(cannon()).size(), 1u);
  const Object& model = *cannon().CurrentAvatar;
  EXPECT_EQ(model.name(), "Cannon_05(Clone)");
  EXPECT_EQ(cannon().cannonData->Id, "Cannon_05");
  EXPECT_TRUE(BelongsTo(cannon().barrel, model));
  EXPECT_NE(cannon().barrel->object().name().find("Turret"), std::string::npos);
  EXPECT_EQ(cannon().spawnPoint->object().name(), "ef_01");
  EXPECT_EQ(cannon().extraSpawnPoint->object().name(), "ef_00");
  EXPECT_EQ(cannon().firePoint->object().name(), "ef_02");
  EXPECT_EQ(cannon().ballTemplate->resourcePath(), "Effects/RawArts/pp/effects_02");
  EXPECT_EQ(cannon().ballAttachTemplate->resourcePath(), "Effects/RawArts/pp/effects_Ice_Attach_01");
  EXPECT_EQ(cannon().muzzleTemplate->resourcePath(), "Effects/RawArts/pp/effects_IceMuzzle");
  ASSERT_NE(cannon().shoot, nullptr);
  EXPECT_EQ(cannon().shoot->resourcePath(), "Sounds/ice");
}

TEST_F(CannonAvatarTest, UnknownCannonIdLoadsTheDefaultCannon) {
  MakeCannon("Cannon_05");
  // Ids without a record, even one shaped like a path, end in the default: the model and the
  // record both become Cannon_01, so the two cannot disagree.
  for (const char* id : {"Cannon_99", "../Battle/Cannon", ""}) {
    ChangeModel(id);
    EXPECT_EQ(cannon().CurrentAvatar->name(), "Cannon_01(Clone)") << id;
    EXPECT_EQ(cannon().cannonData->Id, "Cannon_01") << id;
  }
}

struct NumberedPoints {
  const char* cannonId;
  std::vector<std::string> spawnPoints;
  std::vector<std::string> firePoints;
};

class CannonNumberedPointsTest : public CannonFixture,
                                 public ::testing::WithParamInterface<NumberedPoints> {};

TEST_P(CannonNumberedPointsTest, ExtraPointsFollowTheRecordsCounts) {
  const NumberedPoints& expected = GetParam();
  MakeCannon(expected.cannonId);
  const auto names = [](const std::vector<Ref<Transform>>& points) {
    std::vector<std::string> found;
    // A point the model lacks shows up as "(none)" in the comparison, which names the gap in the
    // failure text instead of dereferencing an empty reference.
    for (const Ref<Transform>& point : points) found.push_back(point ? point->object().name() : "(none)");
    return found;
  };
  EXPECT_EQ(names(cannon().spawnPoints), expected.spawnPoints);
  EXPECT_EQ(names(cannon().firePoints), expected.firePoints);
}

// The rows cover no extra points, one, equal counts, and unequal counts of spawn and fire points,
// so mixing up the two counts would fail at Cannon_22.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, CannonNumberedPointsTest,
    ::testing::Values(NumberedPoints{"Cannon_01", {}, {}}, NumberedPoints{"Cannon_16", {"ef_01_01"}, {}},
                      NumberedPoints{"Cannon_19", {"ef_01_01", "ef_01_02"}, {"ef_02_01", "ef_02_02"}},
                      NumberedPoints{"Cannon_22", {"ef_01_01", "ef_01_02", "ef_01_03"}, {"ef_02_01"}}),
    [](const auto& param) { return std::string(param.param.cannonId); });

TEST_F(CannonAvatarTest, PointsAreResetAtEachChange) {
  // Starts from a cannon with two extra points of each kind and changes to one with none, so
  // entries kept from the old model would be noticed.
  MakeCannon("Cannon_19");
  ChangeModel("Cannon_01");
  const Object& model = *cannon().CurrentAvatar;
  EXPECT_TRUE(cannon().spawnPoints.empty());
  EXPECT_TRUE(cannon().firePoints.empty());
  for (const Ref<Transform>* point :
       {&cannon().barrel, &cannon().spawnPoint, &cannon().extraSpawnPoint, &cannon().firePoint}) {
    EXPECT_TRUE(BelongsTo(*point, model));
  }
}

TEST_F(CannonAvatarTest, LeavingCannon22PlaysItsLeaveClipAndSwapsASecondLater) {
  MakeCannon("Cannon_22");
  Object* old = cannon().CurrentAvatar.Get();
  // LoadAvatar only starts the change. The tests that look at its middle call it directly and step
  // the frames themselves.
  cannon().LoadAvatar("Cannon_01");
  EXPECT_TRUE(old->GetComponent<Animation>()->IsPlaying("Cannon_disappear"));
  // 45 frames are 0.9 s, just before the leave clip's second is up; the ten that follow bring it
  // to 1.1 s, just after.
  StepFrames(45);
  EXPECT_EQ(cannon().CurrentAvatar.Get(), old) << "the swap waits for the leave clip";
  StepFrames(10);
  EXPECT_EQ(cannon().CurrentAvatar->name(), "Cannon_01(Clone)");
  WaitForModel();
  EXPECT_EQ(Models(cannon()).size(), 1u);
}

TEST_F(CannonAvatarTest, ChangingToCannon22SwapsAtOnceAndPlaysItsAppearClip) {
  MakeCannon("Cannon_01");
  cannon().LoadAvatar("Cannon_22");
  // Checked with no frame stepped: Cannon_01 has no leave clip to wait for, so the new model
  // stands within the call itself.
  EXPECT_EQ(cannon().CurrentAvatar->name(), "Cannon_22(Clone)");
  EXPECT_TRUE(cannon().animation()->IsPlaying("Cannon_born_01"));
  EXPECT_TRUE(cannon().isChangingAvatar);
  EXPECT_EQ(CountInstances("effects_born_02"), 1);
}

TEST_F(CannonAvatarTest, PressesAreIgnoredUntilTheAppearClipHasHadItsSecond) {
  MakeCannon("Cannon_01");
  cannon().LoadAvatar("Cannon_05");
  // 30 frames are 0.6 s, inside the second in which the appear clip blocks firing. The same press
  // after WaitForModel gives a shell.
  StepFrames(30);
  Press(1);
  EXPECT_EQ(LiveShells(), 0);
  WaitForModel();
  Press(1);
  EXPECT_EQ(LiveShells(), 1);
}

TEST_F(CannonAvatarTest, NewerChangeTakesOverFromARunningOne) {
  MakeCannon("Cannon_01");
  cannon().LoadAvatar("Cannon_22");  // appears for a second
  StepFrames(15);
  cannon().LoadAvatar("Cannon_05");  // first Cannon_22 leaves for a second
  // The second change began 0.3 s after the first, so this is 1.2 s into the first and 0.9 s into
  // the second. The first one's end at 1.0 s must not lift the block on firing.
  StepFrames(45);
  // The first change's appear clip is over, but the newer change still runs: firing stays blocked.
  EXPECT_TRUE(cannon().isChangingAvatar);
  WaitForModel();
  // A takeover that left the first change running could leave two models, or the record of one
  // cannon with the model of the other.
  ASSERT_EQ(Models(cannon()).size(), 1u);
  EXPECT_EQ(cannon().CurrentAvatar->name(), "Cannon_05(Clone)");
  EXPECT_EQ(cannon().cannonData->Id, "Cannon_05");
  EXPECT_TRUE(BelongsTo(cannon().spawnPoint, *cannon().CurrentAvatar));
}

TEST_F(CannonAvatarTest, FailedChangeUnblocksFiringAndLeavesNothingToFire) {
  MakeCannon("Cannon_01");
  TempFolder empty;
  UseAssets(empty);  // no turret templates at all
  std::vector<std::string> errors;
  // The sink holds a reference to the local list, so it has to be removed before the list goes out
  // of scope.
  const int sink = Log::AddSink([&errors](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  ChangeModel("Cannon_05");
  Log::RemoveSink(sink);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("Turrets/Cannon_05"), std::string::npos) << errors.front();
  EXPECT_FALSE(cannon().isChangingAvatar);
  // The old model does not stay as a fallback. With none in place the press below has nowhere to
  // fire from and must not use up a ball.
  EXPECT_FALSE(cannon().CurrentAvatar);
  Press(1);
  EXPECT_EQ(LiveShells(), 0);
  EXPECT_EQ(cannon().noOfBalls, 5) << "a shot that cannot leave costs nothing";
}

TEST_F(CannonAvatarTest, ChangeStopsContinuousFireAtOnce) {
  MakeCannon("Cannon_01");
  // The state is set by hand to imitate a burst in progress; the checks run without a frame, so
  // the change itself has to clear both fields.
  cannon().IsOnContinuousFire = true;
  cannon().continuousFireTimer = 0.1f;
  cannon().LoadAvatar("Cannon_08");
  EXPECT_FALSE(cannon().IsOnContinuousFire);
  EXPECT_EQ(cannon().continuousFireTimer, 0.0f);
}

TEST_F(CannonAvatarTest, ReadySuperFireIsShownByTheNewCannonsEffect) {
  MakeCannon("Cannon_01");
  EXPECT_FALSE(cannon().superFireReadyEffect->activeSelf());
  // The cannon learns of a ready super fire only through this message. It is not sent again after
  // the change, so the cannon must carry the state over to the new effect.
  EventMessenger::Broadcast<bool>(GameConst::EventSuperFireReady, true);
  EXPECT_TRUE(cannon().superFireReadyEffect->activeSelf());
  ChangeModel("Cannon_13");
  EXPECT_EQ(cannon().superFireReadyEffect->name(), "effects_SF_00_02(Clone)");
  EXPECT_TRUE(cannon().superFireReadyEffect->activeSelf());
  // Cannon_01 and Cannon_13 use different effects, so the sum being 1 shows that the old one went
  // when the new one came.
  EXPECT_EQ(CountInstances("effects_SF_00_01") + CountInstances("effects_SF_00_02"), 1);
}

}  // namespace
}  // namespace qx::test
