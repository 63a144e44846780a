#pragma once
// The game state that the main UI controller owns and the battle reads, and the grade of a cleared
// sub-level. Both are stored and logged as 32-bit integers; the state's names appear in analytics.

#include <cstdint>

namespace qx {

enum class GameState : int32_t {
  Ready = 0,    // main menu; no sub-level running
  Playing = 1,  // a sub-level is being played
  LevelUp = 2,  // the last sub-level of the level was cleared
  Win = 3,      // a sub-level before the last was cleared; the next follows
  Dying = 4,    // no shells left; the lose countdown runs
  Lost = 5,     // the lost panel is up
};
const char* ToString(GameState state);

// Indexes GameConfig::GradeScores and the grade pictures and sounds.
enum class ShotGrade : int32_t { Strike = 0, Spare = 1, Good = 2, Safe = 3, Lucky = 4 };

}  // namespace qx
