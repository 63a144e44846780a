/*
 * SIGTERM sets a request that the frame loop reads, instead of killing the process. The first test
 * raises the signal in its own process, the second looks only at the calls of a quit, and the last
 * sends the signal to the real program in a child process.
 */
#include "engine/app/TerminationSignal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/app/HeadlessRunner.h"
#include "tests/engine/core/CallRecorder.h"
#include "tests/support/EngineFixture.h"

namespace qx::test {
namespace {

using ::testing::ElementsAre;

class TerminationSignalTest : public EngineFixture {
 protected:
  void TearDown() override {
    // The request belongs to the whole process; left set, it would end the headless run of a later
    // test before its first frame.
    ClearTerminationRequest();
    EngineFixture::TearDown();
  }
};

TEST_F(TerminationSignalTest, ASignalEndsTheRunAtTheNextFrameAndTheQuitLosesTheFocusFirst) {
  InstallTerminationHandler();
  InstallTerminationHandler();  // a second install changes nothing
  scene().CreateObject("Game").AddComponent<CallRecorder>();
  StepFrames(1);
  // raise() returns only after the handler has run, so the request can be read on the next line.
  raise(SIGTERM);
  ASSERT_TRUE(TerminationRequested()) << "the process is still here and was told";
  Journal().clear();
  EXPECT_TRUE(RunHeadlessFrames(engine(), 1000, 60));
  EXPECT_TRUE(engine().quitRequested());
  EXPECT_THAT(Journal(), ::testing::IsEmpty()) << "no frame runs after the signal";
  engine().SendApplicationQuit();
  EXPECT_THAT(Journal(), ElementsAre("Game.Focus(false)", "Game.Quit"));
}

TEST_F(TerminationSignalTest, AQuitWithoutFocusSendsNoSecondFocusLoss) {
  scene().CreateObject("Game").AddComponent<CallRecorder>();
  StepFrames(1);
  engine().SendApplicationFocus(false);
  // Drops the focus loss sent just above, so only what the quit itself sends is left.
  Journal().clear();
  engine().SendApplicationQuit();
  EXPECT_THAT(Journal(), ElementsAre("Game.Quit"));
}

// The real program: SIGTERM in the middle of a long headless run ends it with status 0, as a close would.
TEST(QxTerminationTest, SigtermEndsAHeadlessRunCleanly) {
  TempFolder folder;
  const std::filesystem::path store = folder / "settings.db";
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::string dataDir = folder.path().string();
    execl(QX_QX_BINARY, QX_QX_BINARY, "--headless", "--frames", "100000000", "--data-dir", dataDir.c_str(),
          static_cast<char*>(nullptr));
    // Reached only if execl failed. _exit leaves without running the exit handlers and flushing
    // the buffers copied from the test process, and 127 fails the status comparison below.
    _exit(127);
  }
  // Running once the store exists; then give it a few frames.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // The deadline keeps a program that never creates its store from hanging the test.
  while (!std::filesystem::exists(store) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  kill(child, SIGTERM);
  int status = 0;
  // Blocks until the child has ended, and collects it so that no zombie stays behind.
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "qx died of the signal instead of quitting";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace qx::test
