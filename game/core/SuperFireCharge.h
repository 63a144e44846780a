#pragma once
// The super fire of the battle HUD as a plain rule: the charge earned by cleared sub-levels, the switch
// that makes the next shot a super shot, and a bonus super fire won on the spin wheel for one shot.
// The HUD shows its state (the fill, the video badge, the lock); nothing here touches a widget. The main
// UI controller is one (its fields keep their names there), so its method names say what they are for.

#include <string>

#include "game/core/GameConfig.h"

namespace qx {

class SuperFireCharge {
 public:
  // What a press on the super-fire button asks for.
  enum class SuperPress {
    Ignored,     // a bonus is armed or the cannon's continuous fire runs
    Toggled,     // the charge was full: IsSuperFireState switched
    OfferVideo,  // not charged yet: offer the charge video
  };

  float superFireCharge = 0.0f;       // sub-levels won since the last super shot, 0 to chargeMax
  bool IsSuperFireState = false;      // the next shot is a super shot
  std::string AdditionalSuperFireId;  // a bonus super fire armed for one shot; empty for none
  // The video badge on the button: hidden once the charge is full, shown again when a super shot
  // leaves no charge. It starts shown, as the scene has it.
  bool videoBadgeShown = true;

  explicit SuperFireCharge(float chargeMax = static_cast<float>(GameConfig::SuperFireChargeMax))
      : chargeMax_(chargeMax) {}

  float superFireChargeMax() const { return chargeMax_; }
  bool SuperFireCharged() const { return superFireCharge >= chargeMax_; }
  bool SuperFireBonusArmed() const { return !AdditionalSuperFireId.empty(); }
  // The progress picture's fill: the full picture is no charge, an empty one a full charge.
  float SuperFireProgressFill() const;

  // A sub-level was cleared: one more step of charge, up to the maximum.
  void ChargeOneStep();
  SuperPress PressSuper(bool continuousFireRunning);
  // The charge video's reward or a continue: full at once.
  void FillSuperFireCharge();
  // A super shot has ended: off, and its charge spent unless it was the bonus's shot.
  void SpendAfterSuperShot();
  // Arms a bonus super fire for the next shot; the button is locked until that shot ends.
  void ArmBonusSuperFire(std::string superFireId);

 private:
  float chargeMax_;
};

}  // namespace qx
