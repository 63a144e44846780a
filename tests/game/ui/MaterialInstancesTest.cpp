// Render state across sub-levels: the copies of materials that level objects make for themselves (a
// frozen or scrolling block) are freed with their objects, so a thousand sub-level loads in the shipped
// battle scene leave the number of live materials where the first load left it.

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/game/ui/ShippedBattleFixture.h"

namespace qx::test {
namespace {

using MaterialInstancesTest = ShippedBattleFixture;

constexpr int kLoads = 1000;
constexpr int kLevels = 60;  // past the fixed levels, so random picks load too

// Gives every renderer of the current level its own material copy; returns how many it made.
size_t MakeOwnMaterials(Object& level) {
  std::vector<Object*> pending{&level};
  size_t made = 0;
  while (!pending.empty()) {
    Object* object = pending.back();
    pending.pop_back();
    if (auto* renderer = object->GetComponent<MeshRenderer>()) {
      renderer->material()->SetColor({0.5f, 0.8f, 1.0f, 1.0f});
      ++made;
    }
    for (Transform* child : object->transform().children()) pending.push_back(&child->object());
  }
  return made;
}

TEST_F(MaterialInstancesTest, AThousandSubLevelLoadsLeaveNoMaterialBehind) {
  StartLevel();
  size_t sharedMaterials = 0;
  for (int load = 0; load < kLoads; ++load) {
    const int level = 1 + load % kLevels;
    ASSERT_TRUE(world().LoadLevel(level, load % 5, 0)) << "level " << level;
    StepFrames(1, 0.001f);  // the old sub-level's objects go at the end of the frame; no physics step
    Object* current = world().currentLevelObject.Get();
    ASSERT_NE(current, nullptr);
    const size_t own = MakeOwnMaterials(*current);
    ASSERT_GT(own, 0u);
    ASSERT_GE(Material::LiveCount(), own);
    // Loading level data the first time brings its shared materials; none are added after that
    // beyond the copies of the level standing now.
    if (load < kLevels * 5) {
      sharedMaterials = std::max(sharedMaterials, Material::LiveCount() - own);
      continue;
    }
    ASSERT_LE(Material::LiveCount() - own, sharedMaterials) << "load " << load;
  }
}

}  // namespace
}  // namespace qx::test
