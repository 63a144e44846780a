/*
 * Keeps the level bar's markers and flags in step with the sub-level flow.
 */
#include "game/ui/LevelBar.h"

#include <algorithm>

namespace qx {

void LevelBar::Fit(int subLevelCount) {
  // Sub-levels run from 0 to subLevelCount inclusive, so a count of 5 needs 6 markers; a negative
  // count still gives one. Resizing keeps the marks already set.
  const auto count = static_cast<size_t>(std::max(subLevelCount, 0) + 1);
  if (marks.size() != count) marks.resize(count, SubLevelMark::Pending);
}

void LevelBar::BeginSubLevel(int subLevel, int subLevelCount) {
  Fit(subLevelCount);
  const bool last = subLevel >= subLevelCount;
  levelToReached = last;
  levelFromReached = true;
  bossLabelShown = last;
  // A number outside the bar changes no marker.
  if (subLevel >= 0 && static_cast<size_t>(subLevel) < marks.size()) {
    marks[static_cast<size_t>(subLevel)] = SubLevelMark::Current;
  }
}

void LevelBar::MarkDone(int subLevel) {
  if (subLevel >= 0 && static_cast<size_t>(subLevel) < marks.size()) {
    marks[static_cast<size_t>(subLevel)] = SubLevelMark::Done;
  }
}

void LevelBar::Reset() {
  std::fill(marks.begin(), marks.end(), SubLevelMark::Pending);
  levelFromReached = false;
  levelToReached = false;
}

}  // namespace qx
