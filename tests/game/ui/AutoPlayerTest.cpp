// The autoplay driver in the shipped scene: it presses START and fires, and keeps its presses for a
// pointer script only when it is to write one, so a soak of a million frames holds nothing for it.

#include <gtest/gtest.h>

#include "game/ui/AutoPlayer.h"
#include "tests/game/ui/ShippedBattleFixture.h"

namespace qx::test {
namespace {

using AutoPlayerTest = ShippedBattleFixture;

TEST_F(AutoPlayerTest, KeepsItsPressesOnlyWhenItWritesThem) {
  for (const bool recording : {false, true}) {
    Object& driver = scene().CreateObject("AutoPlayer");
    AutoPlayer* player = driver.AddComponent<AutoPlayer>();
    if (recording) player->recordPath = "unwritten.json";  // written only at the program's end
    StepFrames(400);
    EXPECT_NE(ui().state, GameState::Ready) << "START was pressed";
    EXPECT_EQ(player->RecordedScript() != "[]", recording) << (recording ? "recording" : "not recording");
    player->recordPath.clear();  // nothing is written when the scene goes
    scene().Destroy(&driver);
    StepFrames(1);
  }
}

}  // namespace
}  // namespace qx::test
