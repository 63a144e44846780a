// The game's sounds: every sound path that the game's name table, its catalogues and the asset files
// name must load as a clip from the built-in assets.

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"

namespace qx::test {
namespace {

namespace fs = std::filesystem;

const fs::path kRepo = fs::path(QX_TEST_SOURCE_DIR).parent_path();
const fs::path kAssets = QX_DEFAULT_ASSETS_DIR;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The files that name sounds: the name table, the catalogues and every JSON asset.
std::vector<fs::path> FilesNamingSounds() {
  std::vector<fs::path> files;
  const fs::path core = kRepo / "game" / "core";
  if (fs::is_regular_file(core / "GameConst.h")) files.push_back(core / "GameConst.h");
  if (fs::is_directory(core)) {
    for (const auto& entry : fs::directory_iterator(core)) {
      if (entry.path().filename().string().find("Catalogue") != std::string::npos)
        files.push_back(entry.path());
    }
  }
  for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  return files;
}

std::set<std::string> SoundPathsIn(const std::string& text) {
  static const std::regex quoted("\"(Sounds/[^\"\\\\]+)\"");
  std::set<std::string> paths;
  for (std::sregex_iterator it(text.begin(), text.end(), quoted), end; it != end; ++it)
    paths.insert((*it)[1]);
  return paths;
}

TEST(SoundAssetsTest, EverySoundPathLoads) {
  Resources::SetRoot(kAssets);
  std::set<std::string> all;
  for (const fs::path& file : FilesNamingSounds()) {
    for (const std::string& path : SoundPathsIn(ReadAll(file))) {
      all.insert(path);
      auto clip = Resources::Load<AudioClip>(path);
      EXPECT_TRUE(clip) << file.lexically_relative(kRepo).string() << " names \"" << path
                        << "\": " << clip.error();
      if (clip) {
        EXPECT_GT(clip.value()->length(), 0.0f) << path;
      }
    }
  }
  // The name table alone names the glass, TNT and grade sounds; finding none means the scan is broken.
  EXPECT_GE(all.size(), 7u);
}

TEST(SoundAssetsTest, GeneratedSoundsAreSmallMonoClips) {
  Resources::SetRoot(kAssets);
  int count = 0;
  for (const auto& entry : fs::directory_iterator(kAssets / "Sounds")) {
    if (entry.path().extension() != ".wav") continue;
    ++count;
    const std::string path = "Sounds/" + entry.path().stem().string();
    auto clip = Resources::Load<AudioClip>(path);
    ASSERT_TRUE(clip) << clip.error();
    EXPECT_EQ(clip.value()->channels(), 1) << path;
    EXPECT_EQ(clip.value()->frequency(), 22050) << path;
    EXPECT_GT(clip.value()->length(), 0.0f) << path;
    EXPECT_LE(clip.value()->length(), 10.0f) << path;
  }
  EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace qx::test
