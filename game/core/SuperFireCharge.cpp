/*
 * Holds the rules of the super-fire button: cleared sub-levels fill the charge, a press switches
 * the super shot on or off, and the end of the shot spends it. An armed bonus id locks the button
 * and spares the charge.
 */
#include "game/core/SuperFireCharge.h"

#include <algorithm>

namespace qx {

float SuperFireCharge::SuperFireProgressFill() const {
  // A maximum of 5 with a charge of 2 gives 0.6. A maximum of zero counts as charged, hence the
  // empty picture.
  if (chargeMax_ <= 0.0f) return 0.0f;
  return std::clamp(1.0f - superFireCharge / chargeMax_, 0.0f, 1.0f);
}

void SuperFireCharge::ChargeOneStep() {
  if (SuperFireCharged()) return;
  superFireCharge += 1.0f;
  if (SuperFireCharged()) videoBadgeShown = false;
}

SuperFireCharge::SuperPress SuperFireCharge::PressSuper(bool continuousFireRunning) {
  if (SuperFireBonusArmed() || continuousFireRunning) return SuperPress::Ignored;
  if (!SuperFireCharged()) return SuperPress::OfferVideo;
  IsSuperFireState = !IsSuperFireState;
  return SuperPress::Toggled;
}

void SuperFireCharge::FillSuperFireCharge() {
  superFireCharge = chargeMax_;
  videoBadgeShown = false;
}

void SuperFireCharge::SpendAfterSuperShot() {
  IsSuperFireState = false;
  // Tested before the id is cleared below; the other order would spend the charge on a bonus shot.
  if (!SuperFireBonusArmed()) superFireCharge = 0.0f;
  videoBadgeShown = superFireCharge == 0.0f;
  AdditionalSuperFireId.clear();
}

void SuperFireCharge::ArmBonusSuperFire(std::string superFireId) {
  AdditionalSuperFireId = std::move(superFireId);
  IsSuperFireState = true;
}

}  // namespace qx
