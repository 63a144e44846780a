// The shipped battle scene: it loads, and a started level plays for a while without an error.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ObjectPool.h"
#include "engine/core/Log.h"
#include "game/battle/CannonController.h"
#include "game/battle/GameWorld.h"
#include "game/battle/Shrink.h"
#include "game/ui/GameUI.h"
#include "tests/game/battle/BattleFixture.h"

namespace qx::test {
namespace {

// Collects messages of Error level only, so warnings do not fail the test.
class MainSceneTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    sink_ = Log::AddSink([this](LogLevel level, std::string_view message) {
      if (level == LogLevel::Error) errors_.emplace_back(message);
    });
  }
  void TearDown() override {
    // The sink writes to errors_ through `this`, so it must not outlive the fixture.
    Log::RemoveSink(sink_);
    BattleFixture::TearDown();
  }
  int sink_ = 0;
  std::vector<std::string> errors_;
};

TEST_F(MainSceneTest, StartedLevelPlaysWithoutErrors) {
  ASSERT_TRUE(engine().LoadScene("Main")) << engine().lastLoadError();
  StepFrames(2);
  ASSERT_NE(GameWorld::Instance, nullptr);
  ASSERT_NE(GameUI::Instance, nullptr);
  ASSERT_NE(GameWorld::Instance->PlayerCtrl(), nullptr) << "the cannon is tagged Player";
  EXPECT_NE(ObjectPool::Find("GlassChunks"), nullptr);
  EXPECT_NE(scene().FindObjectOfType<Shrink>(), nullptr) << "the floor kill zone";
  EXPECT_EQ(GameWorld::Instance->levelPrefabNames.size(), 234u);
  EXPECT_EQ(GameWorld::Instance->bossPrefabNames.size(), 42u);

  GameUI::Instance->Play();
  // A new game starts at level 1, sub-level 0, which is index 0 of the level list.
  EXPECT_EQ(GameWorld::Instance->CurrentPrefabName(), "Level_000");
  EXPECT_GT(GameWorld::Instance->totalObstacles, 0);
  // At 0.02 seconds a frame this is 24 seconds of play, time for an unstable block to slide off
  // and be counted as fallen.
  StepFrames(1200);
  EXPECT_EQ(GameUI::Instance->state, GameState::Playing) << "nothing fired, nothing fell";
  // An obstacle that was lost would leave fewer current ones than the total taken at the start.
  EXPECT_EQ(GameWorld::Instance->currentObstacles.size(),
            static_cast<size_t>(GameWorld::Instance->totalObstacles));
  // The streamed part runs only when the check fails, so front() is not called on an empty vector.
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

}  // namespace
}  // namespace qx::test
