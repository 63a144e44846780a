// The battle camera's fit to the window: phones as tall as 9:16 or taller show the cannon's width, wider
// windows keep the height a 9:16 phone shows, and it follows a resize at once.

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/battle/CameraFit.h"
#include "game/core/GameUtils.h"
#include "tests/support/EngineFixture.h"

namespace qx::test {
namespace {

class CameraFitTest : public EngineFixture {};

TEST_F(CameraFitTest, FitsTheWidthOfTallScreensAndTheHeightOfWideOnes) {
  Object& object = scene().CreateObject("Camera");
  Camera& camera = *object.AddComponent<Camera>();
  CameraFit& fit = *object.AddComponent<CameraFit>();
  fit.fieldOfView = 32.5f;
  fit.tallestFittedHeight = 16.0f / 9.0f;
  struct Case {
    int width, height;
    bool fitsWidth;
  };
  Screen::SetSize(540, 960);  // the shape whose height wider screens keep
  const float phone = GameUtils::AdaptFieldOfView(32.5f);
  for (const Case& c : {Case{540, 960, true}, Case{1080, 2340, true}, Case{720, 720, false},
                        Case{1280, 720, false}, Case{1024, 768, false}, Case{600, 800, false}}) {
    Screen::SetSize(c.width, c.height);
    StepFrames(1);
    const float expected = c.fitsWidth ? GameUtils::AdaptFieldOfView(32.5f) : phone;
    EXPECT_NEAR(camera.fieldOfView, expected, 1e-3f) << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace qx::test
