/*
 * Starts a game session on data folders that cannot be created and checks that it still runs,
 * keeping settings in memory and logging one problem that names the folder.
 */
#include "game/core/GameSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/SettingsStore.h"
#include "support/LogCapture.h"
#include "support/ScopedGameConfig.h"
#include "support/TempFolder.h"

namespace qx {
namespace {

using ::testing::HasSubstr;

TEST(GameSessionTest, ADataFolderThatCannotBeMadePlaysWithSettingsInMemory) {
  TempFolder temp;
  temp.Write("in-the-way", "a file where the data folder should be");
  const struct {
    const char* name;
    std::filesystem::path folder;
  } cases[] = {
      {"a file in the way", temp / "in-the-way"},
      {"below a file", temp / "in-the-way" / "qx"},
      {"a folder nobody may make", "/proc/qx-test-data"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedGameConfig config;
    test::LogCapture log;
    auto session = GameSession::Start(c.folder);
    ASSERT_TRUE(session) << session.error();
    SettingsStore* store = SettingsStore::Current();
    ASSERT_NE(store, nullptr);
    EXPECT_THAT(store->memoryOnlyReason(), HasSubstr(c.folder.string()));
    store->SetInt("CurrentLevel", 3);
    // Saving still reports success with a memory-only store, so a save point does not turn into a
    // second failure.
    EXPECT_TRUE(store->SaveAtSavePoint());
    // The session ends before the problems are counted, so a message logged at shutdown would also
    // break the count of 1.
    session->reset();
    ASSERT_EQ(log.Problems().size(), 1u) << "said once";
    EXPECT_THAT(log.Problems()[0], HasSubstr(c.folder.string()));
    EXPECT_THAT(log.Problems()[0], HasSubstr("progress will not be kept"));
  }
  // Neither of the first two cases may replace or alter the blocking file.
  EXPECT_EQ(ReadFileBytes(temp / "in-the-way"), "a file where the data folder should be");
}

}  // namespace
}  // namespace qx
