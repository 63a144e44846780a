#pragma once
// What the battle asks of the screen that runs the game, so the battle includes no screen code: the
// game state, the reports of a cleared or lost sub-level, the point of a block taken out of play, the
// super fire in use and the cannon the player equipped. The main UI controller implements it and
// records itself as Instance while it lives.

#include <string>

#include "game/core/GameState.h"
#include "game/core/SuperFireData.h"

namespace qx {

class BattleHost {
 public:
  // The live host; null when no screen runs the game (then the battle reports to no one).
  static inline BattleHost* Instance = nullptr;

  virtual ~BattleHost() = default;

  virtual GameState CurrentState() const = 0;
  // The level manager's reports: the obstacle table is empty; the cannon has no shells left.
  virtual void ToWin(int shellsLeft, int maxShells) = 0;
  virtual void ToDying() = 0;
  virtual void AddScore(int points) = 0;

  // The next shot is a super shot.
  virtual bool SuperFireArmed() const = 0;
  // The record of the super fire in use.
  virtual const SuperFireData& CurrentSuperFireInfo() = 0;
  // A super shot has ended.
  virtual void OnSuperFireOver() = 0;
  virtual const std::string& EquippedCannonId() const = 0;

  // Back to a fresh main menu, which then shows the message (the sub-level could not be built).
  virtual void BackToMainWithMessage(std::string message) = 0;
};

// The state when a host runs the game; Ready when none does.
inline GameState CurrentGameState() {
  return BattleHost::Instance ? BattleHost::Instance->CurrentState() : GameState::Ready;
}

}  // namespace qx
