/*
 * Forwards the sub-level flow's calls and questions to the current GameWorld. The instance is
 * looked up on each call and never kept, so a world that is replaced between calls needs no
 * rebinding here.
 */
#include "game/ui/GameWorldFront.h"

#include "game/battle/GameWorld.h"

namespace qx {

void GameWorldFront::Play(int level, int subLevel, int extraBalls) {
  if (GameWorld* world = GameWorld::Instance) world->Play(level, subLevel, extraBalls);
}

void GameWorldFront::NextLevel(int level, int subLevel, int extraBalls) {
  if (GameWorld* world = GameWorld::Instance) world->NextLevel(level, subLevel, extraBalls);
}

void GameWorldFront::BGColorChange() {
  if (GameWorld* world = GameWorld::Instance) world->BGColorChange();
}

// Asked of the class and not of an instance, so it needs no null check here, unlike the queries
// below.
bool GameWorldFront::HaveObjects() const { return GameWorld::HaveObjects(); }

bool GameWorldFront::HaveMoveingObjects() const {
  return GameWorld::Instance && GameWorld::Instance->HaveMoveingObjects();
}

int GameWorldFront::AliveBallCount() const {
  return GameWorld::Instance ? static_cast<int>(GameWorld::Instance->cacheAliveBalls.size()) : 0;
}

int GameWorldFront::SubLevelCount() const {
  return GameWorld::Instance ? GameWorld::Instance->subLevelCount : 0;
}

// With no world the name is the text "0", not an empty string.
std::string GameWorldFront::CurrentPrefabName() const {
  return GameWorld::Instance ? GameWorld::Instance->CurrentPrefabName() : std::string("0");
}

}  // namespace qx
