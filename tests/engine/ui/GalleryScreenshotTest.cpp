// The qx program drawing the UI gallery under SDL's offscreen video driver, checked at points whose
// place follows from the gallery's layout (a 720 x 1280 canvas on a 540 x 960 window: 0.75 pixels per
// unit). The whole picture lies under the tutorial's darkening overlay except its spotlight hole.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"
#include "tests/support/RunQx.h"
#include "tests/support/TempFolder.h"

namespace qx {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct Shot {
  int status = -1;
  std::string output;
  std::shared_ptr<Texture> picture;
};

Shot ShootGallery(const TempFolder& folder) {
  const auto file = folder / "gallery.png";
  const test::QxRun run =
      test::RunQxOffscreen(folder, "--scene UIGallery --frames 30 --window 540x960 --screenshot " +
                                       file.string() + " --data-dir " + (folder / "data").string());
  Shot shot;
  shot.status = run.status;
  shot.output = run.output;
  if (shot.status == 0) {
    auto loaded = Texture::LoadPng(file);
    if (loaded) shot.picture = loaded.value();
  }
  return shot;
}

class GalleryScreenshotTest : public ::testing::Test {
 protected:
  // One run of the program serves every check.
  static void SetUpTestSuite() {
    folder_ = new TempFolder;
    shot_ = new Shot(ShootGallery(*folder_));
  }
  static void TearDownTestSuite() {
    delete shot_;
    delete folder_;
  }

  void SetUp() override {
    if (shot_->status != 0 && shot_->output.find("OpenGL 3.3") != std::string::npos) {
      GTEST_SKIP() << "no OpenGL 3.3 context can be made here: " << shot_->output;
    }
    ASSERT_EQ(shot_->status, 0) << shot_->output;
    ASSERT_TRUE(shot_->picture);
    ASSERT_EQ(shot_->picture->width(), kWidth);
    ASSERT_EQ(shot_->picture->height(), kHeight);
  }

  // A point of the gallery's canvas, in units from its top-left corner.
  static glm::ivec3 At(float unitsFromLeft, float unitsFromTop) {
    const int x = static_cast<int>(unitsFromLeft * 0.75f);
    const int y = kHeight - 1 - static_cast<int>(unitsFromTop * 0.75f);
    const uint8_t* pixel = shot_->picture->pixels().data() + (static_cast<size_t>(y) * kWidth + x) * 4;
    return {pixel[0], pixel[1], pixel[2]};
  }
  static int Brightness(const glm::ivec3& c) { return (c.r + c.g + c.b) / 3; }

  static TempFolder* folder_;
  static Shot* shot_;
};

TempFolder* GalleryScreenshotTest::folder_ = nullptr;
Shot* GalleryScreenshotTest::shot_ = nullptr;

constexpr glm::ivec3 kBackground{31, 36, 51};  // (0.12, 0.14, 0.2)

TEST_F(GalleryScreenshotTest, TheSpotlightLeavesItsHoleUndarkened) {
  // Just left of the Play button, inside the hole, and the same height right of the Fire button.
  const glm::ivec3 inHole = At(50, 290);
  const glm::ivec3 outside = At(670, 290);
  EXPECT_LE(glm::length(glm::vec3(inHole - kBackground)), 8.0f);
  EXPECT_LE(glm::length(glm::vec3(outside) - glm::vec3(kBackground) * 0.55f), 8.0f);
}

TEST_F(GalleryScreenshotTest, TheGreyMaterialTakesTheColourOut) {
  const glm::ivec3 blue = At(115, 455);  // the lower-left facet of the coloured diamond
  const glm::ivec3 grey = At(245, 455);  // the same facet of the grey one
  EXPECT_GT(blue.b - blue.r, 60);
  EXPECT_LE(std::abs(grey.r - grey.g) + std::abs(grey.g - grey.b), 6);
  EXPECT_GT(Brightness(grey), 40);
}

TEST_F(GalleryScreenshotTest, TheListIsCutOffAtItsMask) {
  // The sixth item runs from 880 to 940 units down; the list's mask ends at 890.
  EXPECT_GT(Brightness(At(190, 884)), 90) << "the item above the mask's edge";
  EXPECT_LE(glm::length(glm::vec3(At(190, 902)) - glm::vec3(kBackground) * 0.55f), 8.0f)
      << "nothing below it";
}

TEST_F(GalleryScreenshotTest, TextsInBothLanguagesAreDrawn) {
  const auto inkedPixels = [](float unitsFromTop) {
    int inked = 0;
    for (float x = 0; x < 720; x += 1.0f / 0.75f) inked += Brightness(At(x, unitsFromTop)) > 100;
    return inked;
  };
  EXPECT_GT(inkedPixels(125), 40) << "the English line";
  EXPECT_GT(inkedPixels(170), 40) << "the Chinese line";
  EXPECT_EQ(inkedPixels(1200), 0) << "the empty bottom of the screen";
}

TEST_F(GalleryScreenshotTest, TheTurretModelStandsOnItsPanel) {
  const glm::vec3 panel = glm::vec3(0.2f, 0.22f, 0.3f) * 255.0f * 0.55f;  // under the darkening
  EXPECT_LE(glm::length(glm::vec3(At(470, 1040)) - panel), 8.0f) << "the stand's panel beside the model";
  const glm::ivec3 wood = At(370, 1108);  // the carriage
  EXPECT_GT(wood.r - wood.b, 15) << "brown wood, not the blue-grey panel under it";
  EXPECT_LT(Brightness(At(295, 1105)), 15) << "a black wheel";
  EXPECT_GT(Brightness(At(355, 1040)), 50) << "the lit iron body";
}

}  // namespace
}  // namespace qx
