/*
 * Pure functions of their arguments, used by SubLevelFlow for grades, continues and the countdown
 * text.
 */
#include "game/flow/FlowRules.h"

#include <cmath>

namespace qx {

ShotGrade GradeFor(int lostCount, int shellsLeft, int maxShells) {
  const int spent = maxShells - shellsLeft;
  if (lostCount >= 1) return ShotGrade::Good;
  // The spent tests come before the shells left: with 2 shells and none left the grade is Spare,
  // not Lucky. With 10 shells, 9 left is Strike, 8 Spare, 4 to 7 Good, 1 to 3 Safe and 0 Lucky.
  if (spent <= 1) return ShotGrade::Strike;
  if (spent == 2) return ShotGrade::Spare;
  if (shellsLeft == 0) return ShotGrade::Lucky;
  if (shellsLeft >= 1 && shellsLeft <= 3) return ShotGrade::Safe;
  return ShotGrade::Good;
}

bool ContinueOffered(int lostCount, int maxContinueCount) {
  // A limit of 2 offers it at counts 0 and 1; a limit of 0 at none.
  return maxContinueCount < 0 || lostCount < maxContinueCount;
}

int CountdownSeconds(float remaining) {
  // Whatever rounding mode the process runs in, a half goes to the even neighbour.
  const float down = std::floor(remaining);
  const float fraction = remaining - down;
  int whole = static_cast<int>(down);
  // 2.5 stays 2 and 3.5 becomes 4. Testing for != 0 also covers negative odd numbers, whose
  // remainder is -1: -0.5 gives 0.
  if (fraction > 0.5f || (fraction == 0.5f && whole % 2 != 0)) ++whole;
  return whole;
}

}  // namespace qx
