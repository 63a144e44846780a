// The real qx program under SDL's offscreen video driver, played by a pointer script: the first frames
// after START show the stack, the stage and the cannon where the camera sees them (there the picture
// differs from the background drawn before the level and the cannon are there), and a frame after a shot
// differs from them. Where things land comes from a headless copy of the same scene.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/ui/ShippedBattleFixture.h"
#include "tests/support/RunQx.h"
#include "tests/support/TempFolder.h"

namespace qx::test {
namespace {

constexpr int kStartFrame = 70;  // after the cannon's first model change
constexpr int kFirstFrames = 80;
constexpr int kFireFrame = 90;
constexpr int kShotFrames = 96;

struct Shots {
  std::string failure;  // why there are no pictures; "no GL: ..." when there is no GL 3.3 context
  std::shared_ptr<Texture> background;  // the first frame: menu up, no level, no cannon model yet
  std::shared_ptr<Texture> started;     // shortly after START
  std::shared_ptr<Texture> fired;       // shortly after a shot
};

std::string Event(int frame, const char* action, glm::vec2 at) {
  return "{\"frame\": " + std::to_string(frame) + ", \"action\": \"" + action +
         "\", \"x\": " + std::to_string(at.x) + ", \"y\": " + std::to_string(at.y) + "}";
}

class BattleScreenshotTest : public ShippedBattleFixture {
 protected:
  // The program runs once for the whole suite; the first test gives the places to press.
  static const Shots& Take(glm::vec2 start, glm::vec2 fire) {
    static std::optional<Shots> shots;
    if (shots) return *shots;
    shots.emplace();
    static TempFolder folder;
    const std::string startTap =
        Event(kStartFrame, "down", start) + ", " + Event(kStartFrame + 1, "up", start);
    const std::string press = Event(kFireFrame, "down", fire) + ", " + Event(kFireFrame + 2, "up", fire);
    std::ofstream(folder / "start.json") << "[" << startTap << "]";
    std::ofstream(folder / "fire.json") << "[" << startTap << ", " << press << "]";
    auto shoot = [&](const std::string& name, int frames,
                     const std::string& script) -> std::shared_ptr<Texture> {
      const auto file = folder / (name + ".png");
      std::string arguments = "--window 540x960 --seed 7 --frames " + std::to_string(frames) +
                              " --screenshot " + file.string() + " --data-dir " +
                              (folder / ("data-" + name)).string();
      if (!script.empty()) arguments += " --pointer-script " + (folder / script).string();
      const QxRun run = RunQxOffscreen(folder, arguments);
      if (run.NoGl()) shots->failure = "no GL: " + run.output;
      if (run.status != 0) {
        if (shots->failure.empty()) shots->failure = run.output;
        return nullptr;
      }
      auto picture = Texture::LoadPng(file);
      if (!picture) shots->failure = picture.error();
      return picture ? picture.value() : nullptr;
    };
    shots->background = shoot("background", 1, "");
    if (shots->background) shots->started = shoot("started", kFirstFrames, "start.json");
    if (shots->started) shots->fired = shoot("fired", kShotFrames, "fire.json");
    return *shots;
  }

  void SetUp() override {
    ShippedBattleFixture::SetUp();
    startButton_ = CentreOf("ButtonCanvas/MenuPanel/BtnPlay");
    Object* button = scene().Find("ButtonCanvas/MenuPanel/BtnPlay");
    ASSERT_NE(button, nullptr);
    const auto corners = RectTransform::Of(*button).GetWorldCorners();  // screen pixels below a canvas
    buttonHalfSize_ = glm::vec2(corners[2] - corners[0]) * 0.5f + glm::vec2(8.0f);  // and its soft rim
    StartLevel();
    const glm::vec2 fire = ScreenPointOf({0.0f, 3.0f, 14.0f});
    shots_ = &Take(startButton_, fire);
    if (shots_->failure.rfind("no GL: ", 0) == 0) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
    ASSERT_TRUE(shots_->fired) << shots_->failure;
    for (const auto* picture : {shots_->background.get(), shots_->started.get(), shots_->fired.get()}) {
      ASSERT_EQ(picture->width(), Screen::width());
      ASSERT_EQ(picture->height(), Screen::height());
    }
  }

  // The mean colour of the 5 x 5 pixels around a screen point (rows run from the bottom, as screen
  // points do).
  static glm::vec3 Around(const Texture& picture, glm::vec2 at) {
    glm::vec3 sum(0.0f);
    const int cx = static_cast<int>(at.x), cy = static_cast<int>(at.y);
    for (int y = cy - 2; y <= cy + 2; ++y) {
      for (int x = cx - 2; x <= cx + 2; ++x) {
        const uint8_t* pixel = picture.pixels().data() + (static_cast<size_t>(y) * picture.width() + x) * 4;
        sum += glm::vec3(pixel[0], pixel[1], pixel[2]);
      }
    }
    return sum / 25.0f;
  }

  static float Difference(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = glm::abs(a - b);
    return d.r + d.g + d.b;
  }

  bool OnScreenAwayFromTheButton(glm::vec2 at) const {
    const bool onScreen = at.x >= 3 && at.y >= 3 && at.x < Screen::width() - 3 && at.y < Screen::height() - 3;
    const glm::vec2 fromButton = glm::abs(at - startButton_);
    return onScreen && (fromButton.x > buttonHalfSize_.x || fromButton.y > buttonHalfSize_.y);
  }

  // The started picture shows something other than the background at this point.
  void ExpectDrawnAt(glm::vec2 at, const std::string& what) {
    ASSERT_TRUE(OnScreenAwayFromTheButton(at)) << what << " at " << at.x << ", " << at.y;
    EXPECT_GT(Difference(Around(*shots_->started, at), Around(*shots_->background, at)), 60.0f)
        << what << " at " << at.x << ", " << at.y;
  }

  const Shots* shots_ = nullptr;
  glm::vec2 startButton_{0.0f};
  glm::vec2 buttonHalfSize_{0.0f};
};

TEST_F(BattleScreenshotTest, TheStackTheStageAndTheCannonAreWhereTheCameraSeesThem) {
  int blocks = 0;
  for (const auto& [id, obstacle] : world().currentObstacles) {
    const glm::vec2 at = ScreenPointOf(obstacle->transform().position());
    if (!OnScreenAwayFromTheButton(at)) continue;
    ExpectDrawnAt(at, obstacle->name());
    ++blocks;
  }
  EXPECT_GE(blocks, 2) << "blocks of the stack clear of the START button";

  // The stage's top lies where the START button was in the first picture; the top of the pillar under
  // it, above the water and the rock it stands on, is clear of the button.
  Transform* pillar = world().currentLevelObject->transform().Find("Foot");
  ASSERT_NE(pillar, nullptr);
  const glm::vec3 pillarTop = pillar->position() + glm::vec3(0.0f, pillar->lossyScale().y * 0.12f, 0.0f);
  ExpectDrawnAt(ScreenPointOf(pillarTop), "the top of the stage's pillar");

  Object* model = cannon().CurrentAvatar.Get();
  ASSERT_NE(model, nullptr);
  Transform* carriage = model->transform().Find("Carriage");
  ASSERT_NE(carriage, nullptr) << "Cannon_01 stands on a carriage";
  const glm::vec2 cannonAt = ScreenPointOf(carriage->position());
  EXPECT_LT(cannonAt.y, Screen::height() * 0.3f) << "the cannon stands at the bottom of the screen";
  ExpectDrawnAt(cannonAt, "the cannon's carriage");
}

TEST_F(BattleScreenshotTest, AFrameAfterAShotDiffersFromTheFirstFrames) {
  const Texture& before = *shots_->started;
  const Texture& after = *shots_->fired;
  int changed = 0;
  for (size_t i = 0; i + 3 < before.pixels().size(); i += 4) {
    int difference = 0;
    for (size_t channel = 0; channel < 3; ++channel) {
      difference += std::abs(before.pixels()[i + channel] - after.pixels()[i + channel]);
    }
    if (difference > 30) ++changed;
  }
  EXPECT_GT(changed, Screen::width() * Screen::height() / 100)
      << "a shell, its muzzle, the shake and the counter";
}

}  // namespace
}  // namespace qx::test
