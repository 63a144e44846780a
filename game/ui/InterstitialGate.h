#pragma once
// The pacing of the interstitials asked for when a level starts: after a run of completed levels, or
// after a run of returns to the main menu, unless a rewarded video was just watched. The counters live
// in GameConfig, so they outlive a return to the menu and start from 0 with the program.

namespace qx {

enum class LevelStartInterstitial {
  None,           // begin the sub-level at once
  SucceedLevel,   // "VideoManySucceedLevel": enough levels completed since the last one
  FailedLevel,    // "VideoManyFailedLevel": enough returns to the main menu
};

// Decides the interstitial of this level start and moves the counter it used back to 0 (the level-count
// rule also advances the interval cursor). The first rule that applies wins, so a start with both
// counters at their limits shows one interstitial and leaves the other counter as it was.
LevelStartInterstitial TakeLevelStartInterstitial(bool alreadyRewardVideo);

}  // namespace qx
