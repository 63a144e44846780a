// Level data from "Datas/": any text is read into a level tree or refused with a line naming the file,
// never a crash, a hang or a stack overflow; whatever is read keeps the limits of its fields.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "game/battle/LevelObject.h"

namespace {

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  qx::Result<qx::LevelObject> level = qx::ParseLevelData(text, "Datas/Fuzz");
  if (!level) {
    if (level.error().rfind("Datas/Fuzz: ", 0) != 0) std::abort();
    return 0;
  }
  if (level->balls < 0 || level->balls > qx::kMaxLevelBalls) std::abort();
  std::vector<const qx::LevelObject*> pending{&level.value()};
  int nodes = 0;
  while (!pending.empty()) {
    const qx::LevelObject* node = pending.back();
    pending.pop_back();
    if (++nodes > qx::kMaxLevelNodes) std::abort();
    if (!Finite(node->position) || !Finite(node->rotation) || !Finite(node->scale)) std::abort();
    if (node->tag.empty() || node->layer < 0 || node->layer >= 32) std::abort();
    for (const qx::LevelObject& child : node->children) pending.push_back(&child);
  }
  return 0;
}
