/*
 * Checks that a camera's conversions between world points, screen points and rays agree with one
 * another and with the matrices used for drawing. The parameterised tests repeat this for four
 * poses, from a level view to a screen of one pixel; their fixture sets the global screen size,
 * places a tagged camera and restores the size afterwards. The remaining tests cover unusable lens
 * values and the choice of the main camera as cameras are disabled, destroyed or left behind by an
 * engine restart.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineFixture.h"

namespace qx::test {
namespace {

struct CameraPose {
  const char* name;
  glm::vec3 position;
  glm::vec3 eulerDegrees;
  float fieldOfView;
  int screenWidth;
  int screenHeight;
};

// WithParamInterface only adds GetParam to the engine fixture. TestWithParam would bring in a
// second ::testing::Test base.
class CameraTest : public EngineFixture, public ::testing::WithParamInterface<CameraPose> {
 protected:
  void SetUp() override {
    // The base must be set up first, because scene() is used below.
    EngineFixture::SetUp();
    const CameraPose& pose = GetParam();
    Screen::SetSize(pose.screenWidth, pose.screenHeight);
    Object& object = scene().CreateObject("Main Camera");
    ASSERT_TRUE(object.SetTag("MainCamera").ok());
    object.transform().SetPosition(pose.position);
    object.transform().SetEulerAngles(pose.eulerDegrees);
    camera_ = object.AddComponent<Camera>();
    camera_->fieldOfView = pose.fieldOfView;
  }
  void TearDown() override {
    // The screen size is static and outlives the test, so it would leak into whichever test runs
    // next.
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    EngineFixture::TearDown();
  }

  // Belongs to its object in the scene, so it must not be used once the engine has been torn down.
  Camera* camera_ = nullptr;
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_P(CameraTest, ScreenPointsSurviveTheTripThroughTheWorld) {
  const float width = static_cast<float>(Screen::width());
  const float height = static_cast<float>(Screen::height());
  // Corners, the centre and the lowest aim height of the cannon (a fifth of the screen up).
  for (const glm::vec2 fraction :
       {glm::vec2(0, 0), glm::vec2(1, 1), glm::vec2(0.5f, 0.5f), glm::vec2(0.3f, 0.2f)}) {
    for (const float depth : {0.3f, 10.0f, 250.0f}) {
      const glm::vec3 screen{fraction.x * width, fraction.y * height, depth};
      const glm::vec3 world = camera_->ScreenToWorldPoint(screen);
      // Rounding errors grow with the size of the numbers, so the tolerance does too: 0.54 for a
      // 540 pixel wide screen at depth 10, 0.25 for the one-pixel screen at depth 250.
      ExpectNear(camera_->WorldToScreenPoint(world), screen, 1e-3f * std::max(depth, width));
    }
  }
}

TEST_P(CameraTest, DepthIsTheDistanceAlongTheViewAxis) {
  // A point straight ahead lands on the centre of the screen whatever the pose, and its z is the
  // distance in world units, 10, not a depth buffer value.
  const glm::vec3 ahead = camera_->transform().position() + camera_->transform().forward() * 10.0f;
  ExpectNear(camera_->WorldToScreenPoint(ahead), {Screen::width() / 2.0f, Screen::height() / 2.0f, 10.0f},
             1e-3f);
  ExpectNear(camera_->ScreenToWorldPoint({Screen::width() / 2.0f, Screen::height() / 2.0f, 10.0f}), ahead,
             1e-4f);
}

TEST_P(CameraTest, AUnitAtADepthCoversThePixelsItIsSaidTo) {
  const glm::vec3 ahead = camera_->transform().position() + camera_->transform().forward() * 20.0f;
  // The step follows the camera's own up axis, so both points are at depth 20 and share one scale.
  // The pixels covered by 0.01 units, times 100, are the pixels per unit.
  const float covered = camera_->WorldToScreenPoint(ahead + camera_->transform().up() * 0.01f).y -
                        camera_->WorldToScreenPoint(ahead).y;
  EXPECT_NEAR(covered * 100.0f, camera_->PixelsPerUnitAt(20.0f), camera_->PixelsPerUnitAt(20.0f) * 1e-3f);
}

TEST_P(CameraTest, RaysStartOnTheNearPlaneAndPassThroughTheirScreenPoint) {
  const glm::vec2 screen{Screen::width() * 0.8f, Screen::height() * 0.2f};
  const Ray ray = camera_->ScreenPointToRay(screen);
  EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
  EXPECT_NEAR(camera_->WorldToScreenPoint(ray.origin).z, camera_->nearClipPlane, 1e-4f);
  // Two distances along the ray have to fall on the same pixel; one alone would not show that the
  // direction is right.
  for (const float distance : {1.0f, 40.0f}) {
    const glm::vec3 seen = camera_->WorldToScreenPoint(ray.GetPoint(distance));
    EXPECT_NEAR(seen.x, screen.x, 1e-2f);
    EXPECT_NEAR(seen.y, screen.y, 1e-2f);
  }
}

// The GL path draws with the matrices; aiming uses the direct math. Both must put a point on the same pixel.
TEST_P(CameraTest, TheDrawingMatricesAgreeWithTheScreenMath) {
  const glm::mat4 clipFromWorld = camera_->projectionMatrix() * camera_->worldToCameraMatrix();
  // Some of these points lie outside the one-pixel screen. They still have to agree, as neither
  // path may clamp to the screen.
  for (const glm::vec3 screen : {glm::vec3(10, 20, 5), glm::vec3(300, 700, 30), glm::vec3(1, 1, 0.5f)}) {
    const glm::vec4 clip = clipFromWorld * glm::vec4(camera_->ScreenToWorldPoint(screen), 1.0f);
    // After the division by w the visible range is -1 to 1, so 0 maps to the middle: (0 * 0.5 +
    // 0.5) * 540 = 270.
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    EXPECT_NEAR((ndc.x * 0.5f + 0.5f) * Screen::width(), screen.x, 1e-2f);
    EXPECT_NEAR((ndc.y * 0.5f + 0.5f) * Screen::height(), screen.y, 1e-2f);
    // A point behind the camera has a negative w and can still divide to a believable pixel, so
    // the sign is checked separately.
    EXPECT_GT(clip.w, 0.0f);
  }
}

// The lambda turns the pose names into test name suffixes, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Poses, CameraTest,
    ::testing::Values(CameraPose{"Level", {0, 0, 0}, {0, 0, 0}, 60, 540, 960},
                      CameraPose{"BattleView", {0, 6, -12}, {15, 0, 0}, 32.5f, 540, 960},
                      CameraPose{"TurnedAndRolled", {3, -2, 7}, {-20, 135, 10}, 75, 1920, 1080},
                      CameraPose{"TinyScreen", {0, 1, 0}, {89, 0, 0}, 20, 1, 1}),
    [](const ::testing::TestParamInfo<CameraPose>& pose) { return std::string(pose.param.name); });

class MainCameraTest : public EngineFixture {};

TEST_F(MainCameraTest, NonsenseLensValuesStillGiveFiniteAnswers) {
  Camera* camera = scene().CreateObject("Broken").AddComponent<Camera>();
  // The tangent of half of this angle is 0, which would end in a division by zero if it were used
  // as it is. The planes below are negative and in the wrong order as well.
  camera->fieldOfView = 0.0f;
  camera->nearClipPlane = -1.0f;
  camera->farClipPlane = -5.0f;
  const glm::vec3 world = camera->ScreenToWorldPoint({10, 10, 5});
  const glm::vec3 screen = camera->WorldToScreenPoint({1, 2, 3});
  const glm::mat4 clip = camera->projectionMatrix() * camera->worldToCameraMatrix();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(std::isfinite(world[i]));
    EXPECT_TRUE(std::isfinite(screen[i]));
  }
  // glm indexes by column and then row, so i = 7 reads column 1, row 3.
  for (int i = 0; i < 16; ++i) EXPECT_TRUE(std::isfinite(clip[i / 4][i % 4]));
  EXPECT_TRUE(std::isfinite(camera->ScreenPointToRay({5, 5}).direction.x));
}

TEST_F(MainCameraTest, IsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Object& side = scene().CreateObject("Side");
  side.AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), nullptr);
  Object& main = scene().CreateObject("Main");
  ASSERT_TRUE(main.SetTag("MainCamera").ok());
  Camera* camera = main.AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), camera);
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  camera->SetEnabled(true);
  scene().Destroy(&main);
  // The check follows both calls: Destroy asks for the removal and FlushDestroyed carries it out.
  scene().FlushDestroyed();
  EXPECT_EQ(Camera::main(), nullptr);
  // The one left belongs to "Side", which is enabled but has no tag and so did not become the main
  // camera.
  EXPECT_EQ(Camera::allCameras().size(), 1u);
}

TEST_F(MainCameraTest, ATornDownEngineLeavesNoCameraBehind) {
  Object& main = scene().CreateObject("Main");
  ASSERT_TRUE(main.SetTag("MainCamera").ok());
  main.AddComponent<Camera>();
  // The camera's object is not destroyed by hand here. The camera list is static, so an entry that
  // survived the restart would point at a dead object.
  StartEngine();
  EXPECT_TRUE(Camera::allCameras().empty());
}

}  // namespace
}  // namespace qx::test
