#pragma once
// The numbers of the sub-level flow: the grade of a cleared sub-level, whether a lost one may be
// continued, and the whole seconds the lose countdown shows.

#include "game/core/GameState.h"

namespace qx {

// A continued sub-level (lostCount 1 or more) is Good; otherwise by the shells spent and left.
ShotGrade GradeFor(int lostCount, int shellsLeft, int maxShells);

// The continue button is offered while the sub-level was lost fewer than maxContinueCount times; a
// negative maxContinueCount offers it at every loss.
bool ContinueOffered(int lostCount, int maxContinueCount);

// The countdown's remaining seconds as shown: the nearest whole number, a half going to the even one.
int CountdownSeconds(float remaining);

}  // namespace qx
