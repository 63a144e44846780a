/*
 * Pays rewards straight into the player's diamonds and adds the same amount to unrevealed_, which
 * Reveal works off as the animations land. The level reward and its multiplier each pay once until
 * StartLevel.
 */
#include "game/ui/RewardLedger.h"

#include <algorithm>

#include "game/core/GameConfig.h"

namespace qx {

int RewardLedger::DecideLevelReward(PlayerData& data, int bigLevelScore) {
  if (levelReward_) return *levelReward_;
  levelReward_ = GameConfig::GetLevelReward(bigLevelScore);
  Credit(data, *levelReward_);
  return *levelReward_;
}

int RewardLedger::LevelReward(int bigLevelScore) const {
  return levelReward_ ? *levelReward_ : GameConfig::GetLevelReward(bigLevelScore);
}

int RewardLedger::CreditMultiplier(PlayerData& data, int rate, int bigLevelScore) {
  if (multiplied_) return 0;
  multiplied_ = true;
  // The base reward is not paid again here: rate 3 on a reward of 50 adds 100. A rate of 1 or less
  // pays 0 yet still uses up the multiplier.
  const int amount = LevelReward(bigLevelScore) * std::max(0, rate - 1);
  Credit(data, amount);
  return amount;
}

void RewardLedger::CreditPrize(PlayerData& data, int amount) { Credit(data, amount); }

void RewardLedger::Credit(PlayerData& data, int amount) {
  data.Diamond += amount;
  unrevealed_ += amount;
}

void RewardLedger::Reveal(int amount) {
  // Never shows more than was credited, whatever order the animations end in.
  unrevealed_ -= std::clamp(amount, std::min(0, unrevealed_), std::max(0, unrevealed_));
}

}  // namespace qx
