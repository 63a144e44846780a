#pragma once
// The diamonds of the reward sequences. A reward is credited to the player's data the moment it is
// decided (the caller saves right after), and the sequence on screen only lets the counter catch up: a
// back press, a scene reload or a closed window in the middle of an animation loses nothing, and a
// second look at the level reward never computes it again.

#include <optional>

#include "game/core/PlayerData.h"

namespace qx {

class RewardLedger {
 public:
  // At level up: the reward for the level's score, credited once. Later calls in the same level
  // return the value decided first, whatever the score has become.
  int DecideLevelReward(PlayerData& data, int bigLevelScore);
  // The decided level reward; the reward for `bigLevelScore` while none is decided.
  int LevelReward(int bigLevelScore) const;
  // A new level: the next level up decides again.
  void StartLevel() {
    levelReward_.reset();
    multiplied_ = false;
  }

  // The multiplied level reward: (rate - 1) more level rewards, credited once per level. Returns the
  // amount; 0 for a second multiplier in the same level.
  int CreditMultiplier(PlayerData& data, int rate, int bigLevelScore);
  // Any other prize (spin wheel, reward buttons, collection, rate-us), credited.
  void CreditPrize(PlayerData& data, int amount);

  // What the diamond counter shows: the credited diamonds the animations have not revealed yet are
  // held back.
  int ShownDiamonds(const PlayerData& data) const { return data.Diamond - unrevealed_; }
  // An animation reached the moment the amount lands on the counter.
  void Reveal(int amount);
  int unrevealed() const { return unrevealed_; }

 private:
  void Credit(PlayerData& data, int amount);

  std::optional<int> levelReward_;
  bool multiplied_ = false;
  int unrevealed_ = 0;
};

}  // namespace qx
