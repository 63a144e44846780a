/*
 * Feeds window signals to a WindowLifecycle and reads from the shared journal which pause and
 * focus calls reach a component in the scene.
 */
#include <gtest/gtest.h>

#include "engine/render/WindowSignals.h"
#include "tests/engine/core/CallRecorder.h"
#include "tests/support/EngineFixture.h"

namespace qx::test {
namespace {

class WindowSignalsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    scene().CreateObject("Game").AddComponent<CallRecorder>();
    // Drops what creating the component recorded, so the journal holds only what the signals
    // cause.
    Journal().clear();
  }

  std::vector<std::string> Heard() {
    std::vector<std::string> heard;
    for (const std::string& entry : Journal()) {
      if (entry.find("Pause") != std::string::npos || entry.find("Focus") != std::string::npos)
        heard.push_back(entry);
    }
    return heard;
  }

  WindowLifecycle lifecycle_;
};

TEST_F(WindowSignalsTest, FocusAndMinimiseReachTheComponentsOncePerChange) {
  // Seven signals give four calls: the second FocusLost, the second Minimized and the last
  // Restored change nothing, so they must stay silent.
  for (WindowSignal signal :
       {WindowSignal::FocusLost, WindowSignal::FocusLost, WindowSignal::Minimized, WindowSignal::Minimized,
        WindowSignal::Restored, WindowSignal::FocusGained, WindowSignal::Restored}) {
    lifecycle_.Apply(signal, engine());
  }
  EXPECT_EQ(Heard(), (std::vector<std::string>{"Game.Focus(false)", "Game.Pause(true)", "Game.Pause(false)",
                                               "Game.Focus(true)"}));
  EXPECT_TRUE(lifecycle_.focused());
  EXPECT_FALSE(lifecycle_.minimized());
  EXPECT_FALSE(engine().quitRequested());
}

TEST_F(WindowSignalsTest, ClosingAsksTheEngineToQuit) {
  lifecycle_.Apply(WindowSignal::CloseRequested, engine());
  EXPECT_TRUE(engine().quitRequested());
  // A close request only asks the engine to quit; it does not pass as a loss of focus or a pause.
  EXPECT_TRUE(Heard().empty());
}

}  // namespace
}  // namespace qx::test
