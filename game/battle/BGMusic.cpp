#include "game/battle/BGMusic.h"

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Scene.h"

namespace qx {

QX_REGISTER_COMPONENT(BGMusic) {}

// The lookup lists objects in creation order, so the second is the newcomer and the survivor's music
// is not cut.
void BGMusic::Start() {
  Scene& scene = object().scene();
  scene.DontDestroyOnLoad(&object());
  const std::vector<Object*> players = scene.FindObjectsWithTag(kTag);
  if (players.size() > 1) scene.Destroy(players[1]);
}

}  // namespace qx
