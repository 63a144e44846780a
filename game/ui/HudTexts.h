#pragma once
// The battle HUD's composed texts, in the configured language: the level and score lines of the HUD and
// the lost panel, and the trial guide's length.

#include <string>

namespace qx {

std::string LevelNoLoseText(int level);         // "LEVEL 3": one space, on the lost panel
std::string ScoreLoseText(int score);           // "SCORE: 130"
std::string BestScoreText(int bestScore);       // "best score: 130"
std::string TrialGuideDescText(int subLevels);  // "5 SUBLEVELS"

}  // namespace qx
