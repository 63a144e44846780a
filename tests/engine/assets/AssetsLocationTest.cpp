/*
 * Lays out folders around a program path and asks LocateAssets which one it picks. The tests fix
 * the order: a folder named by the environment, then share/qx/assets, then assets beside the
 * program, then the built-in source assets.
 */
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "engine/assets/AssetsLocation.h"
#include "engine/assets/Resources.h"
#include "tests/support/TempFolder.h"

namespace qx::test {
namespace {

// A program in <root>/bin/qx, with or without assets folders in the places it looks.
class AssetsLocationTest : public ::testing::Test {
 protected:
  // Puts a minimal settings file in the folder, so that it is more than an empty directory.
  std::filesystem::path MakeAssets(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "ProjectSettings.json") << "{}";
    return folder;
  }
  // Makes only the bin folder; no file named qx is ever written.
  std::filesystem::path Program() {
    std::filesystem::create_directories(folder_.path() / "bin");
    return folder_.path() / "bin" / "qx";
  }
  TempFolder folder_;
};

TEST_F(AssetsLocationTest, InstalledLayoutComesFirstThenTheFolderBesideTheProgram) {
  MakeAssets(folder_.path() / "bin" / "assets");
  auto beside = LocateAssets(Program(), std::nullopt);
  ASSERT_TRUE(beside) << beside.error();
  // Paths compare by spelling, not by where they lead, so the expected one is brought to normal
  // form.
  EXPECT_EQ(beside.value(), (folder_.path() / "bin" / "assets").lexically_normal());

  // The folder beside the program stays, so this one must win over it.
  MakeAssets(folder_.path() / "share" / "qx" / "assets");
  auto installed = LocateAssets(Program(), std::nullopt);
  ASSERT_TRUE(installed) << installed.error();
  EXPECT_EQ(installed.value(), (folder_.path() / "share" / "qx" / "assets").lexically_normal());
}

TEST_F(AssetsLocationTest, TheEnvironmentWinsAndMustNameAnAssetsFolder) {
  MakeAssets(folder_.path() / "share" / "qx" / "assets");
  const auto other = MakeAssets(folder_.path() / "other");
  auto chosen = LocateAssets(Program(), other);
  ASSERT_TRUE(chosen) << chosen.error();
  EXPECT_EQ(chosen.value(), other);

  // A usable installed folder exists, yet a wrong setting is an error and does not fall back to
  // it.
  auto wrong = LocateAssets(Program(), folder_.path() / "missing");
  ASSERT_FALSE(wrong);
  EXPECT_NE(wrong.error().find("QX_ASSETS_DIR="), std::string::npos) << wrong.error();
}

TEST_F(AssetsLocationTest, ABuildTreeFallsBackToItsSourceAssets) {
  auto found = LocateAssets(Program(), std::nullopt);
  ASSERT_TRUE(found) << found.error();
  EXPECT_EQ(found.value(), Resources::BuiltInRoot());
}

}  // namespace
}  // namespace qx::test
