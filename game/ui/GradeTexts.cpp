/*
 * Picks a grade's word by using the enum value as an index into one of two parallel tables.
 */
#include "game/ui/GradeTexts.h"

#include <array>

#include "game/core/GameConfig.h"

namespace qx {

std::string GradeText(ShotGrade grade) {
  static constexpr std::array<const char*, 5> kEnglish{"STRIKE!", "SPARE!", "GOOD!", "SAFE!", "LUCKY!"};
  static constexpr std::array<const char*, 5> kChinese{"全中!", "补中!", "不错!", "稳妥!", "幸运!"};
  // A negative value turns into a huge size_t, so the single bound check below catches it too and
  // gives an empty text.
  const auto index = static_cast<size_t>(grade);
  if (index >= kEnglish.size()) return {};
  return GameConfig::Language == Language::CN ? kChinese[index] : kEnglish[index];
}

}  // namespace qx
