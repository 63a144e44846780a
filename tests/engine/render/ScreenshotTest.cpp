// The qx program drawing a small scene under SDL's offscreen video driver, checked where the camera
// math says each object lands.

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunQx.h"
#include "tests/support/TempFolder.h"

namespace qx::test {
namespace {

// Used for the program's window and for Screen in this process; the two must agree, or the
// computed positions would point at other pixels.
constexpr int kWidth = 270;
constexpr int kHeight = 480;

// Sums the differences of red, green and blue, from 0 to 765, and ignores alpha: (250, 10, 10)
// against (255, 0, 0) gives 25.
int Distance(const uint8_t* pixel, const glm::ivec3& colour) {
  return std::abs(pixel[0] - colour.r) + std::abs(pixel[1] - colour.g) + std::abs(pixel[2] - colour.b);
}

class ScreenshotTest : public EngineFixture {
 protected:
  void TearDown() override {
    // The screen size is global state that a test here changes, so it is put back for the tests
    // that follow.
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    EngineFixture::TearDown();
  }

  // Where an object of the test scene lands in the picture, from a headless copy of the scene.
  glm::ivec2 PixelOf(const char* objectName) {
    Object* object = scene().Find(objectName);
    EXPECT_NE(object, nullptr) << objectName;
    // Needs a loaded scene with a main camera. The casts below cut off the fraction, which gives
    // the pixel that contains the point.
    const glm::vec3 screen = Camera::main()->WorldToScreenPoint(object->transform().position());
    return {static_cast<int>(screen.x), static_cast<int>(screen.y)};
  }

  TempFolder folder_;
};

TEST_F(ScreenshotTest, TheOffscreenDriverDrawsTheSceneWhereTheCameraSeesIt) {
  const auto shot = folder_ / "shot.png";
  const QxRun run =
      RunQxOffscreen(folder_, "--scene RenderTest --frames 5 --window " + std::to_string(kWidth) + "x" +
                                  std::to_string(kHeight) + " --screenshot " + shot.string() +
                                  " --data-dir " + (folder_ / "data").string());
  // Comes before the status check, so a machine without a usable OpenGL context skips the test
  // instead of failing it.
  if (run.NoGl()) {
    GTEST_SKIP() << "no OpenGL 3.3 context can be made here: " << run.output;
  }
  ASSERT_EQ(run.status, 0) << run.output;
  auto picture = Texture::LoadPng(shot);
  ASSERT_TRUE(picture.ok()) << picture.error();
  const Texture& image = *picture.value();
  ASSERT_EQ(image.width(), kWidth);
  ASSERT_EQ(image.height(), kHeight);
  // Rows run from the bottom, as screen positions do.
  auto pixel = [&](glm::ivec2 at) {
    // Four bytes per pixel, row by row: the point (2, 477) starts at byte (477 x 270 + 2) x 4 =
    // 515168.
    return image.pixels().data() + (static_cast<size_t>(at.y) * kWidth + at.x) * 4;
  };

  // The picture came from a separate run of the program. The same scene is now loaded in this
  // process only to work out where its objects should appear.
  ASSERT_TRUE(engine().LoadProjectSettings().ok());
  ASSERT_TRUE(engine().LoadScene("RenderTest").ok()) << engine().lastLoadError();
  // Must come before any PixelOf call, since the projection to pixels depends on the screen size.
  Screen::SetSize(kWidth, kHeight);
  ASSERT_NE(Camera::main(), nullptr);
  // Adding 0.5 makes the cast round to the nearest value: a channel of 0.5 becomes 127.5 + 0.5 =
  // 128.
  const glm::ivec3 sky = glm::ivec3(glm::vec3(Camera::main()->backgroundColor) * 255.0f + 0.5f);

  EXPECT_LE(Distance(pixel({2, kHeight - 3}), sky), 6) << "the top corner shows the background";
  const uint8_t* cube = pixel(PixelOf("Cube"));
  EXPECT_GT(Distance(cube, sky), 120);
  // Compares channels with each other and not with an exact colour, so the shade may vary as long
  // as red clearly leads.
  EXPECT_GT(cube[0], cube[1] + 60) << "the cube is red";
  const uint8_t* sphere = pixel(PixelOf("Sphere"));
  EXPECT_GT(Distance(sphere, sky), 80);
  EXPECT_GT(sphere[2], sphere[0] + 60) << "the sphere is blue";
  const uint8_t* ground = pixel({kWidth / 2, 4});
  EXPECT_GT(ground[1], ground[2]) << "the ground is green";
}

TEST(ScreenshotFlags, AHeadlessRunCannotTakeAScreenshot) {
  TempFolder folder;
  const QxRun run =
      RunQxOffscreen(folder, "--headless --frames 1 --screenshot " + (folder / "x.png").string());
  // The combination must end the run with an error; a run that went on would finish without the
  // picture that was asked for.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("--screenshot needs a window"), std::string::npos) << run.output;
}

// The number of samples a window is drawn with comes from QX_MSAA when it is set; a value out of range
// stops the run with a line naming it.
TEST(ScreenshotFlags, QxMsaaSetsTheSamplesAndABadValueIsNamed) {
  struct Case {
    const char* value;
    bool runs;
  };
  // 0 and 4 are accepted, 17 is out of range and "four" is not a number.
  for (const Case& c : {Case{"0", true}, Case{"4", true}, Case{"17", false}, Case{"four", false}}) {
    SCOPED_TRACE(c.value);
    TempFolder folder;
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string previous = std::getenv("QX_MSAA") ? std::getenv("QX_MSAA") : "";
    // The program inherits this process's environment, which is how the value reaches it.
    setenv("QX_MSAA", c.value, 1);
    const QxRun run =
        RunQxOffscreen(folder, "--scene RenderTest --frames 2 --screenshot " + (folder / "x.png").string() +
                                   " --data-dir " + (folder / "data").string());
    // The old value is put back before the checks below, because GTEST_SKIP returns from the test
    // at once.
    if (previous.empty()) {
      unsetenv("QX_MSAA");
    } else {
      setenv("QX_MSAA", previous.c_str(), 1);
    }
    if (run.NoGl()) GTEST_SKIP() << "no OpenGL 3.3 context can be made here: " << run.output;
    if (c.runs) {
      EXPECT_EQ(run.status, 0) << run.output;
      EXPECT_TRUE(std::filesystem::exists(folder / "x.png"));
    } else {
      EXPECT_EQ(run.status, 1);
      // The message must quote the value as it was given, for example QX_MSAA="17".
      EXPECT_NE(run.output.find(std::string("QX_MSAA=\"") + c.value + "\""), std::string::npos) << run.output;
    }
  }
}

TEST(ScreenshotFlags, TheSceneFlagTakesANameOrAFileNameInsideTheAssets) {
  auto byName = ParseCommandLine({"--scene", "RenderTest"});
  auto byFile = ParseCommandLine({"--scene", "RenderTest.scene.json"});
  ASSERT_TRUE(byName.ok() && byFile.ok());
  EXPECT_EQ(byName->scene, "RenderTest");
  // The ".scene.json" ending is removed, so both spellings give the same scene name.
  EXPECT_EQ(byFile->scene, "RenderTest");
  // A path that leads out of the assets is refused while parsing, and so is the flag without a
  // value.
  EXPECT_FALSE(ParseCommandLine({"--scene", "../outside"}).ok());
  EXPECT_FALSE(ParseCommandLine({"--scene"}).ok());
}

}  // namespace
}  // namespace qx::test
