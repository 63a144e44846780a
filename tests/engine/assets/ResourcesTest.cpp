/*
 * Checks how asset paths are accepted and how assets are loaded and cached. Path rules are tested
 * as plain text, while the loading tests write real files to temporary folders. Those tests share
 * one static assets root, so each points it at its own folder and finishes by setting the default
 * again for the tests that follow.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "tests/support/EngineFixture.h"

namespace qx::test {
namespace {

struct PathCase {
  std::string path;
  bool accepted;
};

class ResourcePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(ResourcePathTest, ConfinesPathsToTheAssetsRoot) {
  EXPECT_EQ(Resources::ValidatePath(GetParam().path).ok(), GetParam().accepted) << GetParam().path;
}

// "Sounds/.." is refused although it would resolve to the root itself, while dots inside a name,
// as in "a.b", pass. The NUL case gives its length of 7, since a plain literal would end at the
// NUL and test only "Sou".
INSTANTIATE_TEST_SUITE_P(Paths, ResourcePathTest,
                         ::testing::Values(PathCase{"Sounds/Hit1", true}, PathCase{"Datas/Level_0", true},
                                           PathCase{"a.b/c-d_e", true}, PathCase{"", false},
                                           PathCase{"/etc/passwd", false}, PathCase{"../secret", false},
                                           PathCase{"Sounds/../../x", false}, PathCase{"Sounds/..", false},
                                           PathCase{"Sounds\\Hit1", false},
                                           PathCase{std::string("Sou\0nds", 7), false},
                                           PathCase{"Sounds//Hit1", false}, PathCase{"./Sounds", false}));

TEST(ResourcesTest, LoadsCachesAndNamesWhatIsMissing) {
  TempFolder assets;
  assets.Write("Datas/Level_0.json", "{\"a\": 1}");
  Resources::SetRoot(assets.path());
  auto first = Resources::Load<TextAsset>("Datas/Level_0");
  ASSERT_TRUE(first.ok()) << first.error();
  EXPECT_EQ(first.value()->text, "{\"a\": 1}");
  EXPECT_EQ(first.value()->resourcePath(), "Datas/Level_0");
  auto second = Resources::Load<TextAsset>("Datas/Level_0");
  // Equal addresses, not just equal text, show that the second load returned the cached object.
  EXPECT_EQ(first.value().get(), second.value().get());
  auto missing = Resources::Load<TextAsset>("Datas/Level_9");
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.error().find("Datas/Level_9"), std::string::npos);
  Resources::SetRoot(QX_DEFAULT_ASSETS_DIR);
}

// "Datas/Leak" has the same form as accepted paths, so the path text alone does not give the link
// away.
TEST(ResourcesTest, RefusesALinkLeadingOutOfTheRoot) {
  TempFolder outside;
  outside.Write("secret.txt", "secret");
  TempFolder assets;
  std::filesystem::create_directories(assets.path() / "Datas");
  std::filesystem::create_symlink(outside.path() / "secret.txt", assets.path() / "Datas" / "Leak.txt");
  Resources::SetRoot(assets.path());
  EXPECT_FALSE(Resources::Load<TextAsset>("Datas/Leak").ok());
  Resources::SetRoot(QX_DEFAULT_ASSETS_DIR);
}

}  // namespace
}  // namespace qx::test
