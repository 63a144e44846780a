/*
 * Checks where the game's folders land, and with which permissions, on a real file system under a
 * temp folder. The fixture supplies an environment lookup backed by a map, so a test sets HOME and
 * the XDG variables without touching the process's own environment. Each test hands that lookup to
 * Paths::Prepare, with or without an override folder, and then checks the returned paths, the
 * modes on disk or the error text.
 */
#include "engine/platform/Paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>

#include "support/TempFolder.h"

namespace qx {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The mask drops the file-type bits that st_mode also carries and keeps the nine permission bits,
// so a folder open to its owner alone gives 0700. If stat fails, the test is marked as failed and
// the zeroed struct gives 0.
mode_t ModeOf(const fs::path& folder) {
  struct stat info {};
  EXPECT_EQ(stat(folder.c_str(), &info), 0) << folder;
  return info.st_mode & 0777;
}

class PathsTest : public ::testing::Test {
 protected:
  Paths::Environment Environment() {
    // Reads the map when called, so later changes to variables are seen, and must not outlive the
    // fixture it points to. An unset name gives nullopt, which differs from a variable set to an
    // empty string.
    return [this](std::string_view name) -> std::optional<std::string> {
      auto found = variables.find(std::string(name));
      if (found == variables.end()) return std::nullopt;
      return found->second;
    };
  }

  TempFolder temp;
  std::map<std::string, std::string> variables{{"HOME", (temp / "home").string()}};
};

TEST_F(PathsTest, FollowsTheXdgVariablesAndTheirDefaults) {
  const fs::path home = temp / "home";
  struct Case {
    std::map<std::string, std::string> set;
    fs::path data, state, config;
  };
  const Case cases[] = {
      {{}, home / ".local/share/qx", home / ".local/state/qx", home / ".config/qx/config.json"},
      {{{"XDG_DATA_HOME", (temp / "d").string()},
        {"XDG_STATE_HOME", (temp / "s").string()},
        {"XDG_CONFIG_HOME", (temp / "c").string()}},
       temp / "d/qx",
       temp / "s/qx",
       temp / "c/qx/config.json"},
      // The rules ignore an empty or relative value.
      {{{"XDG_DATA_HOME", ""}, {"XDG_STATE_HOME", "relative/state"}},
       home / ".local/share/qx",
       home / ".local/state/qx",
       home / ".config/qx/config.json"},
  };
  for (const Case& c : cases) {
    // HOME stays in the map for every case; a case's own variables are laid over it and erased at
    // the end, so that they do not shape the next case.
    for (const auto& [name, value] : c.set) variables[name] = value;
    Result<Paths> paths = Paths::Prepare(std::nullopt, Environment());
    ASSERT_TRUE(paths) << paths.error();
    EXPECT_EQ(paths->dataDir, c.data);
    EXPECT_EQ(paths->stateDir, c.state);
    EXPECT_EQ(paths->configFile, c.config);
    EXPECT_EQ(ModeOf(paths->dataDir), 0700u);
    EXPECT_EQ(ModeOf(paths->stateDir), 0700u);
    EXPECT_FALSE(fs::exists(paths->configFile)) << "the config file is never created";
    for (const auto& [name, value] : c.set) variables.erase(name);
  }
}

TEST_F(PathsTest, AnOverrideFolderHoldsEverything) {
  const fs::path folder = temp / "run/one";
  Result<Paths> paths = Paths::Prepare(folder, Environment());
  ASSERT_TRUE(paths) << paths.error();
  EXPECT_EQ(paths->dataDir, folder);
  EXPECT_EQ(paths->stateDir, folder);
  EXPECT_EQ(paths->SettingsFile(), folder / "settings.db");
  EXPECT_EQ(paths->AnalyticsFile(), folder / "analytics.jsonl");
  EXPECT_EQ(paths->configFile, folder / "config.json");
  EXPECT_EQ(ModeOf(folder), 0700u);
}

TEST_F(PathsTest, TheGamesOwnFolderIsNarrowedButAnOverrideFolderIsLeftAlone) {
  const fs::path own = temp / "home/.local/share/qx";
  fs::create_directories(own);
  // Set explicitly, because the mode that create_directories leaves depends on the umask.
  fs::permissions(own, fs::perms(0755));
  ASSERT_TRUE(Paths::Prepare(std::nullopt, Environment()));
  EXPECT_EQ(ModeOf(own), 0700u);

  const fs::path shared = temp / "shared";
  fs::create_directories(shared);
  fs::permissions(shared, fs::perms(0755));
  ASSERT_TRUE(Paths::Prepare(shared, Environment()));
  EXPECT_EQ(ModeOf(shared), 0755u);
}

TEST_F(PathsTest, AFolderThatCannotBeMadeIsAnErrorNamingIt) {
  // Nothing can be created beneath a regular file, not even by root, whom a folder without write
  // permission would not stop.
  std::ofstream(temp / "blocker") << "a file, not a folder";
  Result<Paths> underFile = Paths::Prepare(temp / "blocker" / "data", Environment());
  ASSERT_FALSE(underFile);
  EXPECT_THAT(underFile.error(), HasSubstr((temp / "blocker" / "data").string()));

  Result<Paths> isFile = Paths::Prepare(temp / "blocker", Environment());
  ASSERT_FALSE(isFile);
  EXPECT_THAT(isFile.error(), HasSubstr("a file of that name is in the way"));

  // The data folder can still be made under HOME, so the error has to come from the state folder.
  // The expected path ends in the qx that Prepare adds to the variable's value.
  variables["XDG_STATE_HOME"] = (temp / "blocker").string();
  Result<Paths> state = Paths::Prepare(std::nullopt, Environment());
  ASSERT_FALSE(state);
  EXPECT_THAT(state.error(), HasSubstr("state folder " + (temp / "blocker" / "qx").string()));
}

}  // namespace
}  // namespace qx
