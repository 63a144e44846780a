/*
 * Checks that texts, sprite paths and grade images follow GameConfig::Language as it stands at
 * each call. The language is one setting for the whole process, so the tests change it through a
 * scope object that puts it back. Tables of function pointers let one loop try many accessors in
 * both languages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"

namespace qx {
namespace {

using ::testing::ElementsAre;

// Sets the language for one block and restores the earlier one when the block is left, also when
// an assertion returns early. Scopes can nest, as each keeps the value it found and they end in
// reverse order. A copy would restore the language a second time, at a moment of its own, so
// copying is deleted.
class LanguageScope {
 public:
  explicit LanguageScope(Language language) : saved_(GameConfig::Language) {
    GameConfig::Language = language;
  }
  ~LanguageScope() { GameConfig::Language = saved_; }
  LanguageScope(const LanguageScope&) = delete;
  LanguageScope& operator=(const LanguageScope&) = delete;

 private:
  Language saved_;
};

struct TextCase {
  const char* name;
  // A pointer to the accessor, not its result: the text must be fetched after the loop has set the
  // language.
  std::string (*accessor)();
  std::string english;
  std::string chinese;
};

// Cases chosen to show the rule where the two forms are easy to mix up.
const TextCase kTexts[] = {
    {"TextStart", &GameConst::TextStart, "START", "开始游戏"},
    {"TextOr", &GameConst::TextOr, "OR", ""},  // nothing between the win panel's buttons in Chinese
    {"TextScore", &GameConst::TextScore, "SCORE: ", "分数: "},
    {"TextLevelScore", &GameConst::TextLevelScore, "SCORE: ", "关卡得分: "},
    {"TextLevelPrefix", &GameConst::TextLevelPrefix, "LEVEL ", "完成关卡 "},
    {"TextReachLevel", &GameConst::TextReachLevel, "reach level ", "完成关卡 "},
    {"TextSublevels", &GameConst::TextSublevels, "sublevels", "小关\n剩余"},
    {"TextBonus", &GameConst::TextBonus, " Bonus", " 奖励"},
    {"TextLoseRecord", &GameConst::TextLoseRecord, "You will lose your recorad on the current level.",
     "现在退出将丢失小关进度"},
    {"TextNoThanks", &GameConst::TextNoThanks, "NO,THANKS", "不了,谢谢"},
    {"TextLikeOurGame", &GameConst::TextLikeOurGame, "DO YOU LIKE OUR GAME?", "您觉得我们游戏好玩嘛?"},
    {"TextVideoFailedNetwork", &GameConst::TextVideoFailedNetwork,
     "Video failed to play, the reward has not been issued, please check the network connection",
     "视频播放失败,奖励未发放,请检查网络连接"},
};

TEST(GameConstTextsTest, EachTextFollowsTheLanguage) {
  for (const TextCase& text : kTexts) {
    // Every case fails on the same source line, so the trace adds the accessor's name to the
    // report.
    SCOPED_TRACE(text.name);
    {
      LanguageScope english(Language::EN);
      EXPECT_EQ(text.accessor(), text.english);
    }
    {
      LanguageScope chinese(Language::CN);
      EXPECT_EQ(text.accessor(), text.chinese);
    }
  }
}

TEST(GameConstTextsTest, LanguageIsReadOnEveryCall) {
  LanguageScope scope(Language::CN);
  EXPECT_EQ(GameConst::TextOk(), "确定");
  // Written directly, without a second scope. The outer one still restores the language it saved
  // at the start, not CN.
  GameConfig::Language = Language::EN;
  EXPECT_EQ(GameConst::TextOk(), "OK");
}

TEST(GameConstTextsTest, AnyLanguageButChineseGivesEnglish) {
  // A value that is neither EN nor CN takes the English branch, for sprite paths as well as texts.
  LanguageScope scope(static_cast<Language>(7));
  EXPECT_EQ(GameConst::TextGameOver(), "GAME OVER!");
  EXPECT_EQ(GameConst::ImgBtn8(), "UIAssets/btn_8");
}

struct SpriteCase {
  const char* name;
  std::string (*accessor)();
  std::string english;
};

TEST(GameConstTextsTest, ChineseSpriteIsTheEnglishPathWithSuffix) {
  const SpriteCase sprites[] = {
      {"ImgTipsBg8", &GameConst::ImgTipsBg8, "UIAssets/tips_bg_8"},
      {"ImgBtn8", &GameConst::ImgBtn8, "UIAssets/btn_8"},
      {"ImgBtn7", &GameConst::ImgBtn7, "UIAssets/btn_7"},
      {"ImgSceneUnlockMasking", &GameConst::ImgSceneUnlockMasking, "UIAssets/scene_unlock_masking"},
      {"ImgNewBg", &GameConst::ImgNewBg, "UIAssets/NEW_BG"},
  };
  for (const SpriteCase& sprite : sprites) {
    SCOPED_TRACE(sprite.name);
    {
      LanguageScope english(Language::EN);
      EXPECT_EQ(sprite.accessor(), sprite.english);
    }
    {
      LanguageScope chinese(Language::CN);
      // The expected path is built from the English one, so "UIAssets/btn_8" becomes
      // "UIAssets/btn_8_CN".
      EXPECT_EQ(sprite.accessor(), sprite.english + "_CN");
    }
  }
}

TEST(GameConstTextsTest, GradeImagesFollowTheLanguageInGradeOrder) {
  {
    LanguageScope english(Language::EN);
    EXPECT_THAT(GameConst::GradeImagePaths(),
                ElementsAre("UIAssets/grade_0", "UIAssets/grade_1", "UIAssets/grade_2", "UIAssets/grade_3",
                            "UIAssets/grade_4"));
  }
  LanguageScope chinese(Language::CN);
  // The suffix comes after the grade number, and position i still holds grade_i.
  EXPECT_THAT(GameConst::GradeImagePaths(),
              ElementsAre("UIAssets/grade_0_CN", "UIAssets/grade_1_CN", "UIAssets/grade_2_CN",
                          "UIAssets/grade_3_CN", "UIAssets/grade_4_CN"));
}

// The array is returned by value, so a caller may change its own without affecting what the next
// caller gets.
TEST(GameConstTextsTest, GradeImagesAreANewArrayEachCall) {
  LanguageScope english(Language::EN);
  auto first = GameConst::GradeImagePaths();
  first[0] = "changed";
  EXPECT_EQ(GameConst::GradeImagePaths()[0], "UIAssets/grade_0");
}

}  // namespace
}  // namespace qx
