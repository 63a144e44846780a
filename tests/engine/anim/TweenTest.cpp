/*
 * Plays tweens on a live engine in exact 1/16 s frames and reads back the transform, the handle or
 * a counter raised by the completion callback. StepTo counts from the beginning of the test, so
 * the times in a test must grow, and a tween made later runs from the time reached by then. Where
 * a move has landed on its goal the comparison is exact; on the way there it allows for rounding.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Tween.h"
#include "tests/engine/anim/TweenFixture.h"

namespace qx::test {
namespace {

using TweenTest = TweenFixture;

TEST_F(TweenTest, MovesLinearlyAndLandsExactlyOnTheGoalOnce) {
  int completions = 0;
  // None of these three numbers has an exact binary form, so a goal reached by adding up frame
  // steps could miss the exact comparison below.
  const glm::vec3 goal(0.1f, 0.3f, -0.7f);
  Tween::LocalMove(mover(), goal, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  StepTo(0.5f);
  EXPECT_NEAR(mover().localPosition().x, 0.05f, 1e-6f);
  EXPECT_NEAR(mover().localPosition().z, -0.35f, 1e-6f);
  StepTo(1.0f);
  EXPECT_EQ(mover().localPosition(), goal) << "exactly, not nearly";
  EXPECT_EQ(completions, 1);
  // Sixteen frames past the end, time enough for a second callback to show.
  StepTo(2.0f);
  EXPECT_EQ(completions, 1) << "a finished tween calls back once";
  EXPECT_EQ(playing(), 0u);
}

TEST_F(TweenTest, FiftyFramesOfTwoHundredthsFinishAOneSecondTween) {
  bool done = false;
  Tween::LocalScale(mover(), 3.0f, 1.0f).OnComplete([&] { done = true; });
  // 0.02 has no exact float form, so fifty frames need not add up to exactly 1. The tween must
  // still play after 49 frames (0.98 s) and end on the 50th, not one frame later.
  StepFrames(49);
  EXPECT_FALSE(done);
  StepFrames(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(mover().localScale(), glm::vec3(3.0f));
}

TEST_F(TweenTest, ReadsItsStartWhenTheDelayIsOver) {
  Tween::LocalMoveY(mover(), 4.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
  StepTo(0.25f);
  EXPECT_EQ(mover().localPosition().y, 0.0f) << "nothing moves during the delay";
  // Half of the delay is left here. At 1 s the tween has run for 0.5 s, so y is 2 + (4 - 2) * 0.5
  // = 3; a start read at creation, from y = 0, would give 2.
  mover().SetLocalPosition({7.0f, 2.0f, 0.0f});
  StepTo(1.0f);
  EXPECT_FLOAT_EQ(mover().localPosition().y, 3.0f) << "half way from 2, where it was when the delay ended";
  EXPECT_EQ(mover().localPosition().x, 7.0f) << "a one-axis move leaves the other axes alone";
  StepTo(1.5f);
  EXPECT_EQ(mover().localPosition().y, 4.0f);
}

TEST_F(TweenTest, YoyoForeverGoesBackAndForthByTheRelativeAmount) {
  mover().SetLocalPosition({1.0f, 0.0f, 0.0f});
  // Relative makes the goal 1 + 2 = 3, and -1 loops never end. Each second is one round: even
  // rounds run from 1 to 3, odd ones back.
  Tween::LocalMoveX(mover(), 2.0f, 1.0f).SetRelative().SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  struct Sample {
    float time;
    float x;
  };
  // 2.75 s lies in round 2, going forward: 1 + 2 * 0.75 = 2.5. 3.25 s lies in round 3, going back:
  // 3 - 2 * 0.25 = 2.5. The samples at 40 s and 41 s show that many rounds add no drift.
  for (const Sample& sample :
       {Sample{0.25f, 1.5f}, Sample{0.5f, 2.0f}, Sample{1.0f, 3.0f}, Sample{1.5f, 2.0f}, Sample{2.0f, 1.0f},
        Sample{2.75f, 2.5f}, Sample{3.25f, 2.5f}, Sample{40.0f, 1.0f}, Sample{41.0f, 3.0f}}) {
    StepTo(sample.time);
    EXPECT_FLOAT_EQ(mover().localPosition().x, sample.x) << "at " << sample.time << " s";
  }
  EXPECT_EQ(playing(), 1u) << "forever never completes";
}

TEST_F(TweenTest, RestartLoopsRunFromTheStartEachRoundAndCompleteOnce) {
  int completions = 0;
  Tween::LocalMoveZ(mover(), 2.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++completions; });
  // Half way through the second round. 2.25 s is a quarter into the third, so z has dropped back
  // to 0.5 instead of going on from 2.
  StepTo(1.5f);
  EXPECT_FLOAT_EQ(mover().localPosition().z, 1.0f);
  StepTo(2.25f);
  EXPECT_FLOAT_EQ(mover().localPosition().z, 0.5f);
  // The end of the last round stays on the goal; it does not wrap to the start of a fourth.
  StepTo(3.0f);
  EXPECT_EQ(mover().localPosition().z, 2.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, YoyoWithAnEvenCountEndsWhereItStarted) {
  // No ease is set, so only the turning point at 0.5 s and the end at 1 s are compared, where the
  // shape of the curve does not matter.
  Tween::LocalMoveX(mover(), 5.0f, 0.5f).SetLoops(2, LoopType::Yoyo);
  StepTo(0.5f);
  EXPECT_EQ(mover().localPosition().x, 5.0f);
  StepTo(1.0f);
  EXPECT_EQ(mover().localPosition().x, 0.0f);
}

TEST_F(TweenTest, RotatesToAnglesTheShortWayAndByAnglesAllTheWay) {
  Tween::LocalRotate(mover(), {0.0f, 90.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
  StepTo(0.5f);
  EXPECT_NEAR(mover().localEulerAngles().y, 45.0f, 1e-3f);
  StepTo(1.0f);
  // A quaternion and its negative are the same rotation, so the size of the dot product is
  // compared with 1 and its sign is dropped.
  EXPECT_NEAR(glm::abs(glm::dot(mover().localRotation(), QuatFromEuler({0.0f, 90.0f, 0.0f}))), 1.0f, 1e-6f);

  Object& spinner = scene().CreateObject("Spinner");
  // Two full turns end in the rotation they began with, so a blend between the two end rotations
  // would not move at all. The spinner starts at 1 s: 1.125 s is 720 / 8 = 90 degrees, 1.375 s is
  // 270.
  Tween::LocalRotate(spinner.transform(), {0.0f, 720.0f, 0.0f}, 1.0f).SetRelative().SetEase(Ease::Linear);
  StepTo(1.125f);
  EXPECT_NEAR(spinner.transform().localEulerAngles().y, 90.0f, 1e-3f) << "an eighth of two turns";
  StepTo(1.375f);
  EXPECT_NEAR(spinner.transform().localEulerAngles().y, 270.0f, 1e-3f);
  StepTo(2.0f);
  EXPECT_NEAR(glm::abs(glm::dot(spinner.transform().localRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
}

TEST_F(TweenTest, MovesInWorldSpaceUnderAParent) {
  Object& parent = scene().CreateObject("Parent");
  parent.transform().SetPosition({10.0f, 0.0f, 0.0f});
  mover().SetParent(&parent.transform(), false);
  // The goal is in world space: with the parent at x = 10, world x = 0 is local x = -10.
  Tween::Move(mover(), {0.0f, 4.0f, 0.0f}, 0.5f);
  StepTo(0.5f);
  EXPECT_EQ(mover().position(), glm::vec3(0.0f, 4.0f, 0.0f));
  EXPECT_EQ(mover().localPosition(), glm::vec3(-10.0f, 4.0f, 0.0f));
}

TEST_F(TweenTest, FloatTweenDrivesASetter) {
  float value = 2.0f;
  // The getter supplies the start, 2, so a quarter of the way to 6 is 3. Both lambdas hold value
  // by reference, so it has to outlive the tween.
  Tween::To([&] { return value; }, [&](float v) { value = v; }, 6.0f, 1.0f).SetEase(Ease::Linear);
  StepTo(0.25f);
  EXPECT_FLOAT_EQ(value, 3.0f);
  StepTo(1.0f);
  EXPECT_EQ(value, 6.0f);
}

TEST_F(TweenTest, KillStopsWithoutTheCallbackAndCompleteJumpsToTheEnd) {
  int completions = 0;
  Tween killed = Tween::LocalMoveX(mover(), 8.0f, 1.0f).OnComplete([&] { ++completions; });
  StepTo(0.25f);
  const float whereKilled = mover().localPosition().x;
  killed.Kill();
  EXPECT_FALSE(killed.IsAlive());
  StepTo(2.0f);
  EXPECT_EQ(mover().localPosition().x, whereKilled);
  EXPECT_EQ(completions, 0);

  // Made at 2 s, so only a quarter of it has played when Complete is called. The goal and the
  // callback must both be there when that call returns, without another frame.
  Tween completed = Tween::LocalMoveY(mover(), 3.0f, 1.0f).OnComplete([&] { ++completions; });
  StepTo(2.25f);
  completed.Complete();
  EXPECT_EQ(mover().localPosition().y, 3.0f);
  EXPECT_EQ(completions, 1);
  completed.Complete();
  completed.SetDelay(1.0f).SetEase(Ease::InBack);
  StepTo(3.0f);
  EXPECT_EQ(completions, 1) << "a dead handle ignores every call";

  Tween empty;
  empty.Kill(true);
  EXPECT_FALSE(empty.IsAlive());
  EXPECT_EQ(empty.Duration(), 0.0f);
}

TEST_F(TweenTest, DiesWithItsTargetWithoutTouchingIt) {
  int completions = 0;
  Tween tween = Tween::LocalMoveX(mover(), 8.0f, 1.0f).OnComplete([&] { ++completions; });
  Object& holder = scene().CreateObject("Holder");
  float value = 0.0f;
  // This tween writes to a float and has no transform to die with; SetTarget ties its life to the
  // holder.
  Tween linked = Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetTarget(&holder);
  StepTo(0.5f);
  Destroy(object_);
  Destroy(&holder);
  StepTo(0.5625f);  // the frame in which the objects are freed
  StepTo(2.0f);     // the tweens would write to freed memory here; the sanitizer build checks it
  EXPECT_FALSE(tween.IsAlive());
  EXPECT_FALSE(linked.IsAlive());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(playing(), 0u);
}

TEST_F(TweenTest, KillAllStopsEveryTweenOfAnObject) {
  Object& other = scene().CreateObject("Other");
  Tween::LocalMoveX(mover(), 1.0f, 1.0f);
  Tween::LocalScale(mover(), 2.0f, 1.0f);
  Tween kept = Tween::LocalMoveX(other.transform(), 1.0f, 1.0f);
  EXPECT_EQ(Tween::KillAll(*object_), 2);
  EXPECT_TRUE(kept.IsAlive());
  StepTo(0.5f);
  // Killed before their first frame, so the move never left its start.
  EXPECT_EQ(mover().localPosition().x, 0.0f);
}

TEST_F(TweenTest, ATweenMadeInACallbackStartsOnTheNextFrame) {
  // The callback keeps a Ref, which turns null when the transform is gone, so it can test it
  // before starting the next tween.
  Ref<Transform> target(&mover());
  Tween::LocalMoveX(mover(), 1.0f, 0.25f).SetEase(Ease::Linear).OnComplete([target] {
    if (target) Tween::LocalMoveX(*target, 0.0f, 0.25f).SetEase(Ease::Linear);
  });
  StepTo(0.25f);
  EXPECT_EQ(mover().localPosition().x, 1.0f);
  // The second tween takes four frames from 1 to 0, so one frame gives 0.75. Had it also advanced
  // in the frame that made it, x would be 0.5.
  StepTo(0.3125f);
  EXPECT_FLOAT_EQ(mover().localPosition().x, 0.75f) << "one frame into the second tween, not two";
  StepTo(0.5625f);
  EXPECT_EQ(mover().localPosition().x, 0.0f);
}

TEST_F(TweenTest, OvershootingEasesPassTheGoalAndReturnToIt) {
  Tween::LocalMoveX(mover(), 1.0f, 1.0f).SetEase(Ease::OutBack);
  float highest = 0.0f;
  // Sixteen frames cover the whole second. The peak lies somewhere on the way, so x is sampled
  // after each frame.
  for (int frame = 0; frame < 16; ++frame) {
    StepFrames(1, kFrame);
    highest = std::max(highest, mover().localPosition().x);
  }
  EXPECT_GT(highest, 1.05f);
  EXPECT_EQ(mover().localPosition().x, 1.0f);
}

}  // namespace
}  // namespace qx::test
