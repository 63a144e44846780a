/*
 * Counts callback runs while the fixture steps frames by hand, to show when a delayed call fires
 * and when it must not. The pending calls depend on a host, the object carrying GameLoader that
 * SetUp creates; two tests destroy it and expect the call to vanish with it.
 */
#include "game/core/DelayCall.h"

#include <gtest/gtest.h>

#include "game/core/AdvertFixture.h"
#include "game/core/GameLoader.h"

namespace qx {
namespace {

class DelayCallTest : public test::AdvertEngineFixture {
 protected:
  void SetUp() override {
    AdvertEngineFixture::SetUp();
    loaderObject = &scene().CreateObject("Loader");
    loaderObject->AddComponent<GameLoader>();
  }

  Object* loaderObject = nullptr;
};

TEST_F(DelayCallTest, RunsOnceAfterTheWaitNeverInsideRun) {
  int calls = 0;
  DelayCall::Run(0.0f, [&] { ++calls; });
  EXPECT_EQ(calls, 0);
  StepFrames(1);
  EXPECT_EQ(calls, 1);
  StepFrames(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(DelayCallTest, WaitsItsSecondsOfGameTime) {
  int calls = 0;
  DelayCall::Run(0.1f, [&] { ++calls; });
  StepFrames(4);  // 0.08 s
  EXPECT_EQ(calls, 0);
  // Six frames make 0.12 s, past the 0.1 s wait. The fifth is not checked, since its sum sits
  // right on the limit.
  StepFrames(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(DelayCallTest, TheSameCallbackTwiceRunsTwice) {
  int calls = 0;
  const DelayCallback callback = [&] { ++calls; };
  DelayCall::Run(0.0f, callback);
  DelayCall::Run(0.0f, callback);
  StepFrames(1);
  EXPECT_EQ(calls, 2);
}

TEST_F(DelayCallTest, AStoppedCallNeverRuns) {
  int calls = 0;
  RoutineHandle handle = DelayCall::Run(0.0f, [&] { ++calls; });
  handle.Stop();
  StepFrames(2);
  EXPECT_EQ(calls, 0);
}

TEST_F(DelayCallTest, ACallWhoseHostGoesAwayNeverRuns) {
  int calls = 0;
  DelayCall::Run(0.1f, [&] { ++calls; });
  scene().Destroy(loaderObject);
  // Ten frames are 0.2 s, twice the wait, so a call that outlived its host would show up here.
  StepFrames(10);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(GameLoader::Instance, nullptr);
}

TEST_F(DelayCallTest, WithoutAHostTheCallIsDropped) {
  scene().Destroy(loaderObject);
  StepFrames(1);
  int calls = 0;
  RoutineHandle handle = DelayCall::Run(0.0f, [&] { ++calls; });
  StepFrames(2);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace qx
