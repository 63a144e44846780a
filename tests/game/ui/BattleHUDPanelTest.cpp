// The battle HUD hands its play-control panel to the tutorial guide when it is created.

#include "game/ui/BattleHUDPanel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/ObjectTree.h"
#include "game/ui/GuideManager.h"
#include "tests/game/battle/BattleFixture.h"

namespace qx::test {
namespace {

// Builds a small HUD from an in-memory template and checks which object it leaves in the guide
// manager's target map. That manager is shared by the whole process, so the map is emptied before
// and after each test.
class BattleHUDPanelTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    GuideManager::Instance().guideTargets.clear();
  }
  void TearDown() override {
    GuideManager::Instance().guideTargets.clear();
    BattleFixture::TearDown();
  }

  Object& BuildHud() {
    Template source;
    source.file = "HUD";
    source.tree = {{"name", "HUD"},
                   {"components", {{{"type", "BattleHUDPanel"}, {"PlayCtrlPanel", "PlayCtrl"}}}},
                   {"children", {{{"name", "PlayCtrl"}}}}};
    auto made = Instantiate(scene(), source);
    EXPECT_TRUE(made) << made.error();
    return *made.value();
  }
};

TEST_F(BattleHUDPanelTest, RegistersItsPlayControlPanelReplacingAnEarlierOne) {
  Object& first = BuildHud();
  auto& targets = GuideManager::Instance().guideTargets;
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[GuideTarget::PlayCtrlPanel].Get(), &first.transform().GetChild(0)->object());

  // The first HUD is still alive here, so the entry has to be overwritten by key: the map stays at
  // size 1 and points to the newer panel.
  Object& reloaded = BuildHud();
  EXPECT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[GuideTarget::PlayCtrlPanel].Get(), &reloaded.transform().GetChild(0)->object());
}

}  // namespace
}  // namespace qx::test
