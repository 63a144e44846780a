#pragma once
// The battle scene's level manager (GameWorld::Instance) as the sub-level flow sees it. Without a level
// manager nothing is built and nothing remains in play.

#include "game/flow/LevelManagerFront.h"

namespace qx {

class GameWorldFront final : public LevelManagerFront {
 public:
  void Play(int level, int subLevel, int extraBalls) override;
  void NextLevel(int level, int subLevel, int extraBalls) override;
  void BGColorChange() override;
  bool HaveObjects() const override;
  bool HaveMoveingObjects() const override;
  int AliveBallCount() const override;
  int SubLevelCount() const override;
  std::string CurrentPrefabName() const override;
};

}  // namespace qx
