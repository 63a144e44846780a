// The background scenes behind the battle, one for every scene of the catalogue: each builds, draws
// every part with a material, and has no collider, so it never stops a falling block or a shell (they
// must reach the kill zone under the water).

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ObjectTree.h"
#include "engine/geometry/PrimitiveMeshes.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"
#include "tests/game/battle/BattleFixture.h"

namespace qx::test {
namespace {

using BackgroundScenesTest = BattleFixture;

TEST_F(BackgroundScenesTest, EveryCatalogueSceneBuildsDrawnAndWithoutColliders) {
  ASSERT_FALSE(GameConfig::Scenes.empty());
  for (const SceneData& row : GameConfig::Scenes) {
    const std::string path = std::string(GameConst::PathScenesDir) + row.Id;
    auto source = Resources::Load<Template>(path);
    ASSERT_TRUE(source) << source.error();
    auto built = Instantiate(scene(), *source.value());
    ASSERT_TRUE(built) << built.error();
    Object& background = *built.value();
    EXPECT_TRUE(background.GetComponentsInChildren<Collider>(true).empty()) << path;
    const auto renderers = background.GetComponentsInChildren<MeshRenderer>(true);
    EXPECT_GT(renderers.size(), 10u) << path;
    for (const MeshRenderer* renderer : renderers) {
      EXPECT_NE(renderer->sharedMaterial(), nullptr) << path << ": " << renderer->object().name();
      EXPECT_TRUE(PrimitiveTypeFromName(renderer->mesh)) << path << ": " << renderer->object().name();
    }
    scene().Destroy(built.value());
    StepFrames(1);
  }
}

}  // namespace
}  // namespace qx::test
