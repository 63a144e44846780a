#pragma once
// The main UI controller's state and operations that the reward panels read or ask for, in one place:
// the trial state, the video flag of the last sub-level, the win panel and the cannon on the platform.
// Every operation does nothing without a controller.

#include <string>

namespace qx::rewards {

// A cannon trial is running (the lent cannon stands on the platform).
bool CannonTrialRunning();
// A rewarded video was watched on the last sub-level: the next level start shows no interstitial.
void MarkVideoOnLastSubLevel();
// True when the current sub-level is the level's last.
bool OnLastSubLevel();
// The flag of a running super-cannon trial.
void SetTrailingSuperCannon(bool on);
// Shows the win panel again when the level was just completed.
void ShowWinPanelAfterLevelUp();
// The cannon on the platform reloads its model for the current cannon, unless a trial lends another.
void ReloadCurrentCannon();
// The red dots of the menu and shops follow the owned and seen lists.
void UpdateUnlockInfo();
// Saves the player's data.
void SavePlayerData();

}  // namespace qx::rewards
