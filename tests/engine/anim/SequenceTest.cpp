/*
 * Plays sequences of tweens on a timeline and checks positions and callbacks at chosen moments.
 * StepTo advances to an absolute time since the start, so the sample times in a test must rise.
 * Steps are appended, joined or inserted while the sequence is being built, then the fixture's
 * frames drive it. The tests cover loops, nesting, early completion and the loss of a target, and
 * the times are binary fractions so that most step boundaries are met exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "tests/engine/anim/TweenFixture.h"

namespace qx::test {
namespace {

using SequenceTest = TweenFixture;

// The flight of a reward diamond: up, down, a pause in place, then to a point in the world, then gone.
TEST_F(SequenceTest, StepsRunOneAfterAnotherEachFromWhereTheLastEnded) {
  // The parent sits at x = 100 so that local and world moves give different results. The world
  // target (0, 300, 0) is (-100, 300, 0) locally; halfway there from (50, 0, 0), at 1.0 s, the
  // mover is at (-25, 150, 0). The third step moves to where it already is, which makes it a
  // pause.
  Object& parent = scene().CreateObject("Canvas");
  parent.transform().SetPosition({100.0f, 0.0f, 0.0f});
  mover().SetParent(&parent.transform(), false);
  const glm::vec3 up(25.0f, 100.0f, 0.0f), down(50.0f, 0.0f, 0.0f), fly(0.0f, 300.0f, 0.0f);
  // The callback holds this Ref, so it can check that the object still exists before destroying
  // it.
  Ref<Object> diamond(object_);
  int finished = 0;
  Sequence::Create()
      .Append(Tween::LocalMove(mover(), up, 0.25f).SetEase(Ease::Linear))
      .Append(Tween::LocalMove(mover(), down, 0.25f).SetEase(Ease::Linear))
      .Append(Tween::LocalMove(mover(), down, 0.25f).SetEase(Ease::Linear))
      .Append(Tween::Move(mover(), fly, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([diamond, &finished] {
        ++finished;
        if (diamond) Destroy(diamond.Get());
      });
  struct Sample {
    float time;
    glm::vec3 local;
  };
  const Sample samples[] = {
      {0.125f, {12.5f, 50.0f, 0.0f}},
      {0.25f, up},
      {0.375f, {37.5f, 50.0f, 0.0f}},
      {0.5f, down},
      {0.625f, down},
      {0.75f, down},
      {1.0f, {-25.0f, 150.0f, 0.0f}},
  };
  for (const Sample& sample : samples) {
    StepTo(sample.time);
    const glm::vec3 local = mover().localPosition();
    EXPECT_NEAR(glm::distance(local, sample.local), 0.0f, 1e-4f)
        << "at " << sample.time << " s: " << local.x << ", " << local.y << ", " << local.z;
    EXPECT_EQ(finished, 0);
  }
  StepTo(1.25f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(diamond) << "the last callback destroyed it";
  StepTo(2.0f);
  EXPECT_EQ(finished, 1);
}

TEST_F(SequenceTest, TimelineOfAppendJoinInsertIntervalAndCallbacks) {
  std::vector<std::string> events;
  // Returns a callback that adds the name to the list, so the list shows the order in which
  // callbacks ran.
  auto mark = [&events](std::string name) { return [&events, name] { events.push_back(name); }; };
  float a = 0.0f, b = 0.0f, c = 0.0f;
  // Tweens a plain float through a getter and a setter. Both hold a reference to the caller's
  // variable, which must outlive the tween.
  auto drive = [](float& value, float to, float seconds) {
    return Tween::To([&value] { return value; }, [&value](float v) { value = v; }, to, seconds)
        .SetEase(Ease::Linear);
  };
  Sequence sequence = Sequence::Create();
  // Append adds at the current end and Join starts together with the last appended step. Insert
  // places its tween at a fixed time, and because this one runs to 1.25 it moves the end there, so
  // "end" fires at 1.25 and not at 0.75.
  sequence.AppendCallback(mark("start"))
      .Append(drive(a, 1.0f, 0.5f).OnComplete(mark("a")))         // 0 .. 0.5
      .Join(drive(b, 1.0f, 0.25f).OnComplete(mark("b")))          // 0 .. 0.25
      .AppendInterval(0.25f)                                      // 0.5 .. 0.75
      .AppendCallback(mark("gap"))                                // 0.75
      .Insert(0.25f, drive(c, 1.0f, 1.0f).OnComplete(mark("c")))  // 0.25 .. 1.25
      .AppendCallback(mark("end"))                                // 1.25
      .OnComplete(mark("done"));
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.25f);
  struct Sample {
    float time;
    float a, b, c;
    std::vector<std::string> events;
  };
  // At 0.0625 a is an eighth through its 0.5 s and b a quarter through its 0.25 s. At 0.5 c has
  // run for 0.25 s. At the shared time 1.25 the order is the tween's own completion, the appended
  // callback, then the sequence's completion.
  const std::vector<Sample> samples = {
      {0.0625f, 0.125f, 0.25f, 0.0f, {"start"}},
      {0.25f, 0.5f, 1.0f, 0.0f, {"start", "b"}},
      {0.5f, 1.0f, 1.0f, 0.25f, {"start", "b", "a"}},
      {0.75f, 1.0f, 1.0f, 0.5f, {"start", "b", "a", "gap"}},
      {1.25f, 1.0f, 1.0f, 1.0f, {"start", "b", "a", "gap", "c", "end", "done"}},
  };
  for (const Sample& sample : samples) {
    StepTo(sample.time);
    EXPECT_FLOAT_EQ(a, sample.a) << "at " << sample.time;
    EXPECT_FLOAT_EQ(b, sample.b) << "at " << sample.time;
    EXPECT_FLOAT_EQ(c, sample.c) << "at " << sample.time;
    EXPECT_EQ(events, sample.events) << "at " << sample.time;
  }
  StepTo(2.0f);
  // Stepping on past the end must not fire any callback again.
  EXPECT_EQ(events.size(), 7u);
}

TEST_F(SequenceTest, RestartLoopsReplayTheStepsAndTheirCallbacks) {
  int ticks = 0;
  Sequence::Create()
      .Append(Tween::LocalMoveX(mover(), 1.0f, 0.25f).SetEase(Ease::Linear))
      .Append(Tween::LocalMoveX(mover(), 3.0f, 0.25f).SetEase(Ease::Linear))
      .AppendCallback([&ticks] { ++ticks; })
      .SetLoops(3);
  // One round lasts 0.5 s. At 0.4375 the second step is three quarters done, from 1 towards 3,
  // which gives 2.5.
  StepTo(0.4375f);
  EXPECT_FLOAT_EQ(mover().localPosition().x, 2.5f);
  EXPECT_EQ(ticks, 0);
  StepTo(0.5f);
  EXPECT_EQ(ticks, 1) << "the round's end, reached exactly, also starts the next round";
  StepTo(0.625f);
  EXPECT_FLOAT_EQ(mover().localPosition().x, 0.5f) << "the first step again, from its own start";
  StepTo(1.5f);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(mover().localPosition().x, 3.0f);
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
  Sequence::Create()
      .Append(Tween::LocalMoveX(mover(), 1.0f, 0.5f).SetEase(Ease::Linear))
      .Append(Tween::LocalMoveY(mover(), 2.0f, 0.5f).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo);
  StepTo(1.0f);
  EXPECT_EQ(mover().localPosition(), glm::vec3(1.0f, 2.0f, 0.0f));
  // The second round runs backwards from 1.0 s, so 1.25 shows timeline time 0.75, with y half way
  // and x still at 1. 1.75 shows time 0.25, with y back at 0 and x at 0.5.
  StepTo(1.25f);
  EXPECT_EQ(mover().localPosition(), glm::vec3(1.0f, 1.0f, 0.0f));
  StepTo(1.75f);
  EXPECT_EQ(mover().localPosition(), glm::vec3(0.5f, 0.0f, 0.0f));
  StepTo(2.0f);
  EXPECT_EQ(mover().localPosition(), glm::vec3(0.0f));
}

TEST_F(SequenceTest, DiesWhenATargetOfOneOfItsStepsIsDestroyed) {
  Object& other = scene().CreateObject("Other");
  int calls = 0;
  Sequence sequence = Sequence::Create()
                          .Append(Tween::LocalMoveX(other.transform(), 1.0f, 0.25f))
                          .Append(Tween::LocalMoveX(mover(), 1.0f, 1.0f))
                          .AppendCallback([&calls] { ++calls; })
                          .OnComplete([&calls] { ++calls; });
  // The first step has ended and the second is under way when its target is destroyed. The whole
  // sequence dies, and neither the appended callback nor OnComplete runs.
  StepTo(0.5f);
  Destroy(object_);
  StepTo(2.0f);
  EXPECT_FALSE(sequence.IsAlive());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(playing(), 0u);
}

TEST_F(SequenceTest, AMemberPlaysOnlyInsideItsSequence) {
  Tween step = Tween::LocalMoveX(mover(), 2.0f, 0.5f).SetEase(Ease::Linear);
  Sequence sequence = Sequence::Create().AppendInterval(0.5f).Append(step);
  Sequence::Create().Append(step);  // refused: it already belongs to the first
  StepTo(0.5f);
  EXPECT_EQ(mover().localPosition().x, 0.0f) << "it waits for its place on the timeline";
  // The step began at 0.5 and is half through its 0.5 s. Had the second sequence taken it as well,
  // it would have started at 0 and already moved by the check above.
  StepTo(0.75f);
  EXPECT_FLOAT_EQ(mover().localPosition().x, 1.0f);
  // Complete jumps to the end of the timeline and leaves the step at its final value.
  sequence.Complete();
  EXPECT_EQ(mover().localPosition().x, 2.0f);
}

TEST_F(SequenceTest, ASequenceNestsInASequence) {
  Sequence inner = Sequence::Create()
                       .Append(Tween::LocalMoveX(mover(), 1.0f, 0.25f).SetEase(Ease::Linear))
                       .Append(Tween::LocalMoveX(mover(), 0.0f, 0.25f).SetEase(Ease::Linear))
                       .SetLoops(2);
  // The inner sequence takes two rounds of 0.5 s, from 0.25 to 1.25, and the y move follows until
  // 1.5. At 0.875 the inner one has run for 0.625 s, so it is halfway up in its second round.
  Sequence::Create().AppendInterval(0.25f).Append(inner).Append(Tween::LocalMoveY(mover(), 1.0f, 0.25f));
  StepTo(0.5f);
  EXPECT_EQ(mover().localPosition().x, 1.0f);
  StepTo(0.875f);
  EXPECT_FLOAT_EQ(mover().localPosition().x, 0.5f) << "the second round of the inner sequence";
  StepTo(1.5f);
  EXPECT_EQ(mover().localPosition(), glm::vec3(0.0f, 1.0f, 0.0f));
}

TEST_F(SequenceTest, ACallbackThatCompletesItsOwnSequenceEndsItOnce) {
  int completions = 0;
  int laterCallbacks = 0;
  Sequence sequence = Sequence::Create();
  // The callback captures a copy of the handle, which still refers to the same sequence.
  // Completing from inside at 0.25 s ends it there: the interval and the later callback are
  // skipped, but OnComplete still runs once.
  sequence.Append(Tween::LocalMoveX(mover(), 1.0f, 0.25f))
      .AppendCallback([sequence]() mutable { sequence.Complete(); })
      .AppendInterval(1.0f)
      .AppendCallback([&laterCallbacks] { ++laterCallbacks; })
      .OnComplete([&completions] { ++completions; });
  StepTo(2.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(laterCallbacks, 0) << "it ended where it was";
  EXPECT_FALSE(sequence.IsAlive());

  // Completed from outside, it plays to its end, where its last callback completes it again.
  int ends = 0;
  Sequence outer = Sequence::Create();
  outer.AppendInterval(1.0f).AppendCallback([outer]() mutable { outer.Complete(); }).OnComplete([&ends] {
    ++ends;
  });
  // This call reaches the callback, which calls Complete again before the first call has returned.
  // The nested call must not run OnComplete a second time.
  outer.Complete();
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace qx::test
