#pragma once
// A lent cannon as a plain rule: it lasts a number of cleared sub-levels (losses and continues do not
// count), then the owned cannon returns. The HUD shows the trial button and the sub-levels left; the
// caller swaps the cannon's model and raises the messages this reports.

#include <string>

namespace qx {

class CannonTrial {
 public:
  // What the end of a trial asks the caller to do, besides bringing the owned cannon back.
  struct TrialEnd {
    bool showEndTip = false;  // the super-cannon trial's end message, once per process
    bool offerAgain = false;  // the "try again" offer, when the guide started this trial
  };

  int TrialCannonSubLevel = 0;         // sub-levels left; 0 when no trial runs
  bool trialGuideShown = false;        // the trial guide was shown since the scene was loaded
  bool IsTrailingSuperCannon = false;  // the running trial is a super-cannon trial

  bool TrialRunning() const { return TrialCannonSubLevel > 0; }
  // The trial button is offered once the free first trial was taken and while no trial runs.
  static bool TrialButtonShown(bool trialCannonShown, int trialCannonSubLevel) {
    return trialCannonShown && trialCannonSubLevel <= 0;
  }
  bool TrialButtonShown(bool trialCannonShown) const {
    return TrialButtonShown(trialCannonShown, TrialCannonSubLevel);
  }

  void StartTrial(int subLevels) { TrialCannonSubLevel = subLevels; }
  // A sub-level was cleared. Returns true when this ended a running trial, and fills `end`.
  // `endTipShown` is the process-wide flag of the end message; `noAds` withholds the offer.
  bool CountClearedSubLevel(bool& endTipShown, bool noAds, TrialEnd& end);
};

}  // namespace qx
