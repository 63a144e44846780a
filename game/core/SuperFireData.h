#pragma once
// One super-fire skill of the catalogue. Absent paths and names hold no value, which differs from empty.

#include <optional>
#include <string>

#include "game/core/UnlockType.h"

namespace qx {

enum class SuperFireType {
  BigBullet = 0,
  ManyBullets = 1,
  Laser = 2,
  Hole = 3,
  ContinuousFire = 4,
};

struct SuperFireData {
  std::string Id{};  // "SF_" and two digits
  std::optional<std::string> NameEn{};
  std::optional<std::string> NameCn{};
  qx::UnlockType UnlockType = qx::UnlockType::Unlocked;
  int UnlockLevel = 0;
  int Price = 0;  // diamonds
  SuperFireType Type = SuperFireType::BigBullet;
  std::optional<std::string> BallEffect{};  // resource paths; every reader must accept an absent one
  std::optional<std::string> MuzzleEffect{};
  std::optional<std::string> HitEffect{};
  std::optional<std::string> ShootSound{};

  // The name in the configured language; absent when that language has none.
  const std::optional<std::string>& GetName() const;
};

}  // namespace qx
