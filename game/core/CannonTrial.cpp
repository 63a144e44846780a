/*
 * Counts a running trial down and, when it ends, resets its flags and fills the caller's report.
 */
#include "game/core/CannonTrial.h"

namespace qx {

bool CannonTrial::CountClearedSubLevel(bool& endTipShown, bool noAds, TrialEnd& end) {
  end = {};
  if (!TrialRunning()) return false;
  TrialCannonSubLevel -= 1;
  // With 2 left, this call stops here at 1; the next reaches 0 and ends the trial.
  if (TrialRunning()) return false;
  if (IsTrailingSuperCannon) {
    IsTrailingSuperCannon = false;
    if (!endTipShown) {
      endTipShown = true;
      end.showEndTip = true;
    }
  }
  if (trialGuideShown) {
    trialGuideShown = false;
    end.offerAgain = !noAds;
  }
  return true;
}

}  // namespace qx
