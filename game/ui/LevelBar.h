#pragma once
// The level bar of the battle HUD as plain state: the level it comes from and the level it leads to,
// one marker per sub-level (done, being played, still ahead) and the boss label of the last sub-level.
// The HUD paints it; the sub-level flow moves it on.

#include <vector>

namespace qx {

enum class SubLevelMark { Pending, Current, Done };

class LevelBar {
 public:
  std::vector<SubLevelMark> marks;  // by sub-level number, 0 to subLevelCount
  bool levelFromReached = false;    // the level being played: colour 0 once it has begun
  bool levelToReached = false;      // the next level: reached on the last sub-level (its badge and glow)
  bool bossLabelShown = false;      // the last sub-level is the boss's

  // A sub-level begins; sub-level number subLevelCount is the last one.
  void BeginSubLevel(int subLevel, int subLevelCount);
  // A sub-level was cleared.
  void MarkDone(int subLevel);
  // A new level: every marker ahead again, both level badges in the colour of a level still ahead.
  void Reset();

 private:
  void Fit(int subLevelCount);
};

}  // namespace qx
