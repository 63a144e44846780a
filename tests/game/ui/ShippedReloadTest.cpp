// A return to the main menu in the shipped scene: everything the old scene registered process-wide is
// let go of, and the new scene registers its own.

#include <gtest/gtest.h>

#include "game/core/GuideStaticData.h"
#include "game/ui/GuideManager.h"
#include "tests/game/ui/ShippedBattleFixture.h"

namespace qx::test {
namespace {

using ShippedReloadTest = ShippedBattleFixture;

TEST_F(ShippedReloadTest, BackToMainLetsGoOfTheOldScenesGuideTargetsAndOpensAFreshMenu) {
  StartLevel();
  Object& oldTarget = scene().CreateObject("OldFireControl");
  GuideManager::Instance().guideTargets[GuideTarget::PlayCtrlPanel] = &oldTarget;
  const int oldTargetId = oldTarget.id();
  const int oldController = ui().object().id();
  ui().BackToMain();
  StepFrames(2);
  ASSERT_NE(GameUI::Instance, nullptr);
  EXPECT_NE(ui().object().id(), oldController);
  EXPECT_EQ(ui().state, GameState::Ready);
  for (const auto& [kind, target] : GuideManager::Instance().guideTargets) {
    const Object* held = target.Get();
    EXPECT_TRUE(held && held->id() != oldTargetId) << "a target of the old scene is still held";
  }
  StartLevel();  // and the new menu plays
}

}  // namespace
}  // namespace qx::test
