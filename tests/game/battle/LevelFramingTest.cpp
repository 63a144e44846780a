// The battle camera frames every shipped level: on a phone-shaped screen each block lies inside the view,
// with a margin, and above the top of the cannon, so neither the screen edge nor the cannon hides it; the
// cannon's shell counter and bonus label stand below every block.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextMeshGeometry.h"
#include "game/battle/CannonController.h"
#include "game/battle/GameWorld.h"
#include "game/battle/LevelBuilder.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/game/battle/ShippedLevelNames.h"

namespace qx::test {
namespace {

// Of the screen's width or height.
constexpr float kMargin = 0.03f;

struct ViewBox {
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
};

// Where the renderers' unit boxes fall on the screen, as fractions from the bottom-left corner.
ViewBox Project(const Camera& camera, const std::vector<MeshRenderer*>& renderers) {
  ViewBox box;
  for (const MeshRenderer* renderer : renderers) {
    const glm::mat4& toWorld = renderer->transform().localToWorldMatrix();
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec3 local((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                            (corner & 4) ? 0.5f : -0.5f);
      const glm::vec3 screen = camera.WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(local, 1.0f)));
      const float x = screen.x / static_cast<float>(Screen::width());
      const float y = screen.y / static_cast<float>(Screen::height());
      box = {std::min(box.left, x), std::max(box.right, x), std::min(box.bottom, y), std::max(box.top, y)};
    }
  }
  return box;
}

// Where a 3D text's glyphs fall on the screen, as fractions from the bottom-left corner, showing `value`
// (one of the widest texts it shows in play, in either language).
ViewBox ProjectText(const Camera& camera, TextMesh& label, const char* value) {
  label.text = value;
  std::vector<SpriteVertex> glyphs;
  EXPECT_TRUE(AppendTextMeshGlyphs(label, 48.0f, glyphs));
  ViewBox box;
  for (const SpriteVertex& corner : glyphs) {
    const glm::vec3 screen = camera.WorldToScreenPoint(corner.position);
    const float x = screen.x / static_cast<float>(Screen::width());
    const float y = screen.y / static_cast<float>(Screen::height());
    box = {std::min(box.left, x), std::max(box.right, x), std::min(box.bottom, y), std::max(box.top, y)};
  }
  return box;
}

std::vector<MeshRenderer*> ObstacleRenderers(Object& root) {
  std::vector<MeshRenderer*> blocks;
  for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
    for (const Transform* at = &renderer->transform(); at; at = at->parent()) {
      if (at->object().CompareTag("Obstacles")) {
        blocks.push_back(renderer);
        break;
      }
    }
  }
  return blocks;
}

struct WindowShape {
  const char* name;
  int width, height;
};

class LevelFramingTest : public BattleFixture, public ::testing::WithParamInterface<WindowShape> {};

TEST_P(LevelFramingTest, EveryLevelLiesInsideTheViewAboveTheCannon) {
  Screen::SetSize(GetParam().width, GetParam().height);
  ASSERT_TRUE(engine().LoadScene("Main")) << engine().lastLoadError();
  StepFrames(60);  // the cannon puts on its model
  const Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(GameWorld::Instance, nullptr);
  CannonController* cannon = GameWorld::Instance->PlayerCtrl();
  ASSERT_NE(cannon, nullptr);
  const ViewBox cannonBox = Project(*camera, cannon->object().GetComponentsInChildren<MeshRenderer>());
  ASSERT_LT(cannonBox.bottom, cannonBox.top) << "the cannon has a model";
  EXPECT_LT(cannonBox.top, 0.4f) << "the cannon keeps to the bottom of the screen";
  EXPECT_GE(cannonBox.bottom, 0.0f) << "the whole cannon is seen";
  EXPECT_GE(cannonBox.left, 0.0f);
  EXPECT_LE(cannonBox.right, 1.0f);

  const std::vector<std::string> names = ShippedLevelNames();
  ASSERT_EQ(names.size(), 234u + 42u);
  // The level that comes nearest to each edge.
  ViewBox worst{2.0f, -1.0f, 2.0f, -1.0f};
  std::array<std::string, 4> worstName;
  for (const std::string& name : names) {
    auto built = BuildLevelFromData(scene(), name);
    ASSERT_TRUE(built) << name << ": " << built.error();
    const std::vector<MeshRenderer*> blocks = ObstacleRenderers(*built.value());
    ASSERT_FALSE(blocks.empty()) << name;
    const ViewBox level = Project(*camera, blocks);
    if (level.left < worst.left) worst.left = level.left, worstName[0] = name;
    if (level.right > worst.right) worst.right = level.right, worstName[1] = name;
    if (level.bottom < worst.bottom) worst.bottom = level.bottom, worstName[2] = name;
    if (level.top > worst.top) worst.top = level.top, worstName[3] = name;
    DiscardLevelTree(*built.value());
    StepFrames(1);
  }
  EXPECT_GE(worst.left, kMargin) << worstName[0];
  EXPECT_LE(worst.right, 1.0f - kMargin) << worstName[1];
  EXPECT_GE(worst.bottom, cannonBox.top + kMargin)
      << worstName[2] << " (the cannon's top is at " << cannonBox.top << ")";
  EXPECT_LE(worst.top, 1.0f - kMargin) << worstName[3];

  // The shell counter and the bonus label stand below every block and inside the screen.
  ASSERT_NE(cannon->BallText.Get(), nullptr);
  ASSERT_NE(cannon->ExtraText.Get(), nullptr);
  const struct {
    TextMesh* label;
    const char* widest;
  } labels[] = {{cannon->BallText.Get(), "X10"},
                {cannon->BallText.Get(), "EMPTY"},
                {cannon->BallText.Get(), "已耗尽"},
                {cannon->ExtraText.Get(), "+10 Bonus"}};
  for (const auto& [label, widest] : labels) {
    const ViewBox box = ProjectText(*camera, *label, widest);
    ASSERT_LT(box.bottom, box.top) << widest;
    EXPECT_LT(box.top, worst.bottom) << widest << " reaches up to the lowest block (" << worstName[2] << ")";
    EXPECT_GE(box.left, 0.0f) << widest;
    EXPECT_LE(box.right, 1.0f) << widest;
    EXPECT_GE(box.bottom, 0.0f) << widest;
  }
}

// A phone, a tall phone, a landscape window and a 4:3 one.
const WindowShape kShapes[] = {
    {"Portrait9x16", 540, 960},
    {"TallPortrait9x19", 1080, 2340},
    {"Landscape16x9", 1280, 720},
    {"Landscape4x3", 1024, 768},
};

INSTANTIATE_TEST_SUITE_P(Shapes, LevelFramingTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<WindowShape>& shape) {
                           return std::string(shape.param.name);
                         });

}  // namespace
}  // namespace qx::test
