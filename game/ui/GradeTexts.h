#pragma once
// The word written on a grade's ribbon, in the configured language.

#include <string>

#include "game/core/GameState.h"

namespace qx {

std::string GradeText(ShotGrade grade);

}  // namespace qx
