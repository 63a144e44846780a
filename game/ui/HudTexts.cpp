/*
 * Joins the configured language's labels with numbers. Only the level line adds a space itself;
 * the other labels must bring their own spacing.
 */
#include "game/ui/HudTexts.h"

#include "game/core/GameConst.h"

namespace qx {

std::string LevelNoLoseText(int level) { return GameConst::TextLevel() + " " + std::to_string(level); }

std::string ScoreLoseText(int score) { return GameConst::TextScore() + std::to_string(score); }

std::string BestScoreText(int bestScore) { return GameConst::TextBestScore() + std::to_string(bestScore); }

std::string TrialGuideDescText(int subLevels) {
  return std::to_string(subLevels) + GameConst::TextSublevelsSuffix();
}

}  // namespace qx
