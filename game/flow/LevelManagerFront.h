#pragma once
// What the sub-level flow asks of the level manager: build and start a sub-level, recolour the
// obstacles, and whether anything is still in play. The battle scene's level manager stands behind it
// in the game; tests use a fake.

#include <string>

namespace qx {

class LevelManagerFront {
 public:
  virtual ~LevelManagerFront() = default;

  // Builds the sub-level and starts the cannon; level from 1, subLevel from 0.
  virtual void Play(int level, int subLevel, int extraBalls) = 0;
  // The same for the first sub-level of a new level, without bonus shells carried over.
  virtual void NextLevel(int level, int subLevel, int extraBalls) = 0;
  virtual void BGColorChange() = 0;

  virtual bool HaveObjects() const = 0;         // obstacles remain
  virtual bool HaveMoveingObjects() const = 0;  // an obstacle still moves
  virtual int AliveBallCount() const = 0;       // fired shells still alive
  // The sub-level with this number is the last (boss) one.
  virtual int SubLevelCount() const = 0;
  // The current level object's name, an analytics parameter and the key of the clear counts.
  virtual std::string CurrentPrefabName() const = 0;
};

}  // namespace qx
