#pragma once
// One cannon of the catalogue. A string member without a value is absent, which differs from an empty text.

#include <optional>
#include <string>
#include <vector>

#include "game/core/BallType.h"
#include "game/core/UnlockType.h"

namespace qx {

struct CannonData {
  std::string Id{};  // "Cannon_" and two digits; also the model name under "Turrets/"
  qx::UnlockType UnlockType = qx::UnlockType::Unlocked;
  int UnlockLevel = 0;                      // current level from which it can be bought
  int Price = 0;                            // diamonds
  std::optional<std::string> BallEffect{};  // resource paths from here on
  std::optional<std::string> AttachEffect{};
  std::optional<std::string> MuzzleEffect{};
  std::optional<std::string> HitEffect{};
  std::optional<std::string> ShootSound{};
  std::optional<std::vector<std::string>> HitSounds{};  // one is picked per hit
  bool NoFireAnimation = false;                         // no fire animation and no camera shake on any shot
  int BallCount = 1;                                    // shells per shot, main spawn point included
  int MuzzleCount = 1;                                  // muzzle flashes per shot, main fire point included
  std::optional<std::string> SuperFireEffect{};
  std::optional<std::string> BornEffect{};
  std::optional<std::string> BornAnimation{};
  std::optional<std::string> DisappearAnimation{};
  qx::BallType BallType = qx::BallType::Noraml;
  float BombForce = 0;
  float BombRadius = 0;  // also the impact radius of a FireBallSplit shell
  float SplitBombForce = 0;
  float SplitBombRadius = 0;
  int SplitCount = 0;
  std::optional<std::string> SplitBallEffect{};
  std::optional<std::string> SplitSonEffect{};
  float ArcForce = 0;
  float AdsorptionForce = 0;
  float FreezeRadius = 0;
  float FreezeImpactRadius = 0;
  std::string FeaturesEn = "特性:  无";
  std::string FeaturesCn = "特性:  无";
  std::string DescriptionEn{};
  std::string DescriptionCn{};
  float ShootSpeed = 15;  // each shell is pushed once with ShootSpeed × 1000
  float BallMass = 2.5f;

  // The text in the configured language.
  const std::string& GetFeatures() const;
  const std::string& GetDescription() const;
};

}  // namespace qx
