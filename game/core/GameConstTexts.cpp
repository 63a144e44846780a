/*
 * Supplies the words and picture paths that depend on the language. Every function here is a pair
 * of fixed texts or one base path handed to Pick or Sprite, and both ask Chinese() during the
 * call. The result is a new string owned by the caller, so one that is kept keeps its old language
 * and must be asked for again after the language changes.
 */
#include <string_view>

#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"

namespace qx {
namespace {

// Read on every call: there is no cache, so a text follows the language set at that moment.
bool Chinese() { return GameConfig::Language == Language::CN; }

// Any language other than CN gets the English text, so a further language would need a change here
// and in Sprite. Only the chosen text is copied.
std::string Pick(std::string_view english, std::string_view chinese) {
  return std::string(Chinese() ? chinese : english);
}

// The given path is the English picture, and the Chinese one must lie beside it with the suffix:
// "UIAssets/btn_8" becomes "UIAssets/btn_8_CN".
std::string Sprite(std::string_view englishPath) {
  return Chinese() ? std::string(englishPath) + "_CN" : std::string(englishPath);
}

}  // namespace

std::string GameConst::TextStart() { return Pick("START", "开始游戏"); }
// Differs from TextLevel in English only, by letter case; the Chinese text is the same for both.
std::string GameConst::TextLevelLower() { return Pick("level", "关卡"); }
std::string GameConst::TextLevel() { return Pick("LEVEL", "关卡"); }
// Ends in a space in both languages, so a number can be joined on directly.
std::string GameConst::TextScore() { return Pick("SCORE: ", "分数: "); }
std::string GameConst::TextBestScore() { return Pick("best score: ", "最高分: "); }
std::string GameConst::TextBossLevel() { return Pick("boss level", "超级关卡"); }
// The Chinese text holds a line break, so its label needs room for two lines where the English
// needs one.
std::string GameConst::TextSublevels() { return Pick("sublevels", "小关\n剩余"); }
// The leading space lets this follow a number directly: 3 gives "3 SUBLEVELS".
std::string GameConst::TextSublevelsSuffix() { return Pick(" SUBLEVELS", " 小关"); }
std::string GameConst::TextEmpty() { return Pick("EMPTY", "已耗尽"); }
std::string GameConst::TextBonus() { return Pick(" Bonus", " 奖励"); }
// The two English literals are joined into one argument; the space that ends the first keeps
// "different" and "effects" apart.
std::string GameConst::TextTrialEndTip() {
  return Pick(
      "If you want to continue to use the cannon, can go to the store to buy, there are other different "
      "effects of the cannon",
      "如果你想一直使用这个大炮,可以去商店购买,那里还有其他各种不同效果的大炮");
}
std::string GameConst::TextCongrats() { return Pick("CONGRATS!!!", "恭喜过关!!!"); }
std::string GameConst::TextCompleted() { return Pick("COMPLETED", "通过"); }
std::string GameConst::TextContinue() { return Pick("CONTINUE", "继续"); }
std::string GameConst::TextOr() { return Pick("OR", ""); }
// Same English as TextScore, but the Chinese says level score, so the two cannot be merged.
std::string GameConst::TextLevelScore() { return Pick("SCORE: ", "关卡得分: "); }
std::string GameConst::TextReward() { return Pick("REWARD: ", "钻石奖励: "); }
std::string GameConst::TextGameOver() { return Pick("GAME OVER!", "游戏结束"); }
std::string GameConst::TextRetry() { return Pick("RETRY!", "重新开始"); }
std::string GameConst::TextBackToMain() { return Pick("BACK TO MAIN?", "是否返回主界面?"); }
std::string GameConst::TextLoseRecord() {
  return Pick("You will lose your recorad on the current level.", "现在退出将丢失小关进度");
}
std::string GameConst::TextStay() { return Pick("Stay", "留下"); }
std::string GameConst::TextQuit() { return Pick("Quit", "退出"); }
std::string GameConst::TextMessage() { return Pick("MESSAGE", "提示信息"); }
std::string GameConst::TextOk() { return Pick("OK", "确定"); }
std::string GameConst::TextSetting() { return Pick("SETTING", "设置"); }
std::string GameConst::TextVibrate() { return Pick("Vibrate", "震动"); }
std::string GameConst::TextSound() { return Pick("Sound", "音乐和音效"); }
std::string GameConst::TextClearData() { return Pick("CLEAR ALL DATA", "清除所有数据"); }
std::string GameConst::TextUserAgreement() { return Pick("User Agreement", "用户协议"); }
std::string GameConst::TextPrivacy() { return Pick("Privacy Policy", "隐私政策"); }
std::string GameConst::TextVideoFailed() {
  return Pick("Video failed to play, the reward has not been issued", "视频播放失败,奖励未发放");
}
// Used by GameUtils::ShowRewardedVideo when the network cannot be reached, before any video is
// asked for.
std::string GameConst::TextVideoFailedNetwork() {
  return Pick("Video failed to play, the reward has not been issued, please check the network connection",
              "视频播放失败,奖励未发放,请检查网络连接");
}
// The message for a reachable network with no rewarded video available.
std::string GameConst::TextNoVideo() { return Pick("Sorry, no video can be played", "抱歉,当前暂无广告"); }
std::string GameConst::TextAdvertVideo() { return Pick("video", "视频"); }
std::string GameConst::TextDiamondInsufficient() { return Pick("Diamond is insufficient", "钻石不足"); }
std::string GameConst::TextUseNow() { return Pick("USE NOW", "立即使用"); }
std::string GameConst::TextTrial() { return Pick("TRIAL", "立即试用"); }
// Takes a level number after it: 5 gives "LEVEL 5". The Chinese says "complete level", as in
// TextReachLevel; only the English of the two differs.
std::string GameConst::TextLevelPrefix() { return Pick("LEVEL ", "完成关卡 "); }
std::string GameConst::TextAmbiances() { return Pick("AMBIANCES", "场景解锁"); }
std::string GameConst::TextSpecialSkills() { return Pick("SPECIAL SKILLS", "超级技能解锁"); }
std::string GameConst::TextReachLevel() { return Pick("reach level ", "完成关卡 "); }
std::string GameConst::TextNext() { return Pick("NEXT", "下一关"); }
std::string GameConst::TextNewCannon() { return Pick("NEW CANNON", "新炮可解锁"); }
std::string GameConst::TextCancel() { return Pick("CANCEL", "取消"); }
// The Chinese names the super cannon, so this text does not suit a trial of anything else.
std::string GameConst::TextTrialAgain() { return Pick("TRIAL AGAIN", "再次试用超级炮"); }
std::string GameConst::TextGet() { return Pick("GET", "获取"); }
std::string GameConst::TextSuperCannonTrial() { return Pick("SUPER CANNON TRIAL", "超级大炮试用"); }
std::string GameConst::TextNoThanks() { return Pick("NO,THANKS", "不了,谢谢"); }
std::string GameConst::TextCollectionReward() { return Pick("COLLECTION REWARD", "收集奖励"); }
std::string GameConst::TextEquipNow() { return Pick("EQUIP NOW", "立即装备"); }
std::string GameConst::TextToBeContinued() { return Pick("TO BE CONTINUED", "敬请期待"); }
std::string GameConst::TextGiveAdvice() { return Pick("GIVE US SOME ADVICE", "给我们一点建议"); }
std::string GameConst::TextLikeOurGame() { return Pick("DO YOU LIKE OUR GAME?", "您觉得我们游戏好玩嘛?"); }
// The Chinese of this and TextNo answers TextLikeOurGame in its own words ("quite fun", "let me
// play more"), so neither serves as a general yes or no.
std::string GameConst::TextYes() { return Pick("YES", "有一点好玩"); }
std::string GameConst::TextNo() { return Pick("NO", "再玩玩看"); }
std::string GameConst::TextAdviseNow() { return Pick("ADVISE NOW", "现在就去"); }

// The position is the ShotGrade value, so the order must follow that enum and the size its five
// grades: Safe is 3 and gives "UIAssets/grade_3", or "UIAssets/grade_3_CN" in Chinese. All five
// strings are built anew on each call.
std::array<std::string, 5> GameConst::GradeImagePaths() {
  return {Sprite("UIAssets/grade_0"), Sprite("UIAssets/grade_1"), Sprite("UIAssets/grade_2"),
          Sprite("UIAssets/grade_3"), Sprite("UIAssets/grade_4")};
}
std::string GameConst::ImgTipsBg8() { return Sprite("UIAssets/tips_bg_8"); }
std::string GameConst::ImgBtn8() { return Sprite("UIAssets/btn_8"); }
std::string GameConst::ImgBtn7() { return Sprite("UIAssets/btn_7"); }
std::string GameConst::ImgSceneUnlockMasking() { return Sprite("UIAssets/scene_unlock_masking"); }
std::string GameConst::ImgNewBg() { return Sprite("UIAssets/NEW_BG"); }

}  // namespace qx
