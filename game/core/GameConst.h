/*
 * Supplies shared names as compile-time string views, and language-dependent texts and sprite
 * paths as functions. The views point at string literals, so they stay valid for the whole run and
 * can be kept freely. The functions return new strings chosen when they are called, so a string
 * kept from earlier does not follow a change of language. An event name joins broadcasters to
 * listeners through EventMessenger, and both sides have to use the argument types noted beside it.
 */
#pragma once
// The names that more than one part of the game shares, each spelled in one place, and the bilingual
// texts and sprites of the screens. Names are looked up by exact, case-sensitive text wherever they are
// used, and several are stored in the player's saved data: never "correct" their spelling.

#include <array>
#include <string>
#include <string_view>

namespace qx {

// Has static members only, so no object of it is needed. Static constexpr members are implicitly
// inline: the header can be included in many sources without a separate definition of the
// constants.
struct GameConst {
  // Messenger events; the handler parameters of each are given beside it.
  static constexpr std::string_view EventStartLevel = "EventStartLevel";          // none
  // Signatures are compared by type, so the argument has to be a real bool: broadcasting 1 makes
  // the form void(int), which is not void(bool).
  static constexpr std::string_view EventSuperFireReady = "EventSuperFireReady";  // bool ready
  static constexpr std::string_view EventEnterSuperFire = "EventEnterSuperFire";  // none
  // Entering and leaving are two events, not one with a flag, so a listener that follows both adds
  // two handlers and has to remove both.
  static constexpr std::string_view EventExitSuperFire = "EventExitSuperFire";    // none
  static constexpr std::string_view EventSuperFiring = "EventSuperFiring";        // none
  static constexpr std::string_view EventOnFireDownStay = "EventOnFireDownStay";  // none
  // One event covers showing and hiding, so a handler has to look at the flag before it acts.
  static constexpr std::string_view EventShowLoading = "EventShowLoading";        // bool show
  // Two arguments are the most a broadcast carries, so the contents of the box travel in one
  // struct. Hiding the box needs a MessageBoxData as well, because a lone bool is a different
  // form.
  static constexpr std::string_view EventShowMessageBox = "EventShowMessageBox";  // bool show, MessageBoxData
  // The avatar of the name is a cannon: the string is an id such as "Cannon_01".
  static constexpr std::string_view EventShowNewAvatar = "EventShowNewAvatar";  // bool show, string cannon id
  // An int64_t count would deduce another form; Broadcast<int>(EventSpinRewardDiamond, count)
  // converts it first.
  static constexpr std::string_view EventSpinRewardDiamond = "EventSpinRewardDiamond";  // int diamonds
  static constexpr std::string_view EventSpinRewardSuperFire =
      "EventSpinRewardSuperFire";  // string super-fire id
  // The order is part of the form: id first, then the count, as void(std::string, int). Swapped
  // arguments make a different signature.
  static constexpr std::string_view EventSpinRewardCannon =
      "EventSpinRewardCannon";                                      // string cannon id, int sub-levels
  static constexpr std::string_view EventShakeUI = "EventShakeUI";  // none
  // One vector, since three floats would exceed the two arguments. The position is in world space,
  // so a listener that places things in screen space has to convert it.
  static constexpr std::string_view EventSpawnUIDiamonds =
      "EventSpawnUIDiamonds";  // glm::vec3 start (world space)
  // Listeners are called with a const reference to the value, and a handler that takes it by value
  // gets its own copy, so one listener's changes do not reach the next.
  static constexpr std::string_view EventShowCollectionReward = "EventShowCollectionReward";  // RewardData
  static constexpr std::string_view EventUpdateSuperFireItem = "EventUpdateSuperFireItem";    // none

  // Animation clips, played by name.
  static constexpr std::string_view AnimIdle = "Idle";
  static constexpr std::string_view AnimJump = "Jump";
  // Has the same text as NameBattle but names a clip, not an object. Keep the two apart, so that
  // one can change without the other.
  static constexpr std::string_view AnimBattle = "Battle";
  static constexpr std::string_view AnimDead = "Dead";
  // The only clip text with an underscore; it cannot be built from the member's name.
  static constexpr std::string_view AnimCannonFire = "Cannon_Fire";
  static constexpr std::string_view AnimSuperFireSelecting = "SuperFireSelecting";
  static constexpr std::string_view AnimSuperFireInverse = "SuperFireInverse";
  static constexpr std::string_view AnimDiamondUp = "DiamondUp";
  static constexpr std::string_view AnimDiamondScale = "DiamondScale";

  // Object names. The engine names an instance after its template followed by CloneSuffix.
  static constexpr std::string_view NameBattle = "Battle";
  // An instance made from this template is called "Level(Clone)", so comparing its name with
  // NameLevel alone does not match.
  static constexpr std::string_view NameLevel = "Level";
  static constexpr std::string_view NameObstacle = "Obstacle";
  static constexpr std::string_view NameInner = "Inner";
  static constexpr std::string_view NameOuter = "Outer";
  static constexpr std::string_view NamePlayer = "Player";
  static constexpr std::string_view NameUI = "UI";
  // Follows the template name with no space: "Obstacle" becomes "Obstacle(Clone)". To get the
  // template name back, check that the name ends with this suffix, then cut its 7 characters.
  static constexpr std::string_view CloneSuffix = "(Clone)";

  // Keys of the player data in the device settings. Saved data depends on these exact texts.
  static constexpr std::string_view KeyBestScore = "BestScore";
  // A changed key still compiles, but the lookup then finds no entry and the value saved under the
  // old text is no longer read.
  static constexpr std::string_view KeyCurrentLevel = "CurrentLevel";
  static constexpr std::string_view KeyDiamondCount = "DiamondCount";
  static constexpr std::string_view KeyCurrentAvatarId = "CurrentAvatarId";
  // Says Name where the keys on both sides say Id. Evening them out would lose the player's saved
  // choice.
  static constexpr std::string_view KeyCurrentSceneName = "CurrentSceneName";
  static constexpr std::string_view KeyCurrentSuperFireId = "CurrentSuperFireId";
  static constexpr std::string_view KeyUnlockedAvatarIds = "UnlockedAvatarIds";
  static constexpr std::string_view KeyUnlockedSceneIds = "UnlockedSceneIds";
  static constexpr std::string_view KeyUnlockedSuperFireIds = "UnlockedSuperFireIds";
  static constexpr std::string_view KeyRedDotAvatarIds = "RedDotAvatarIds";
  static constexpr std::string_view KeyRedDotSceneIds = "RedDotSceneIds";
  static constexpr std::string_view KeyRedDotSuperFireIds = "RedDotSuperFireIds";
  // Red dots have this fourth list, for collections, while the Unlocked keys have three, so the
  // two groups do not pair up one to one.
  static constexpr std::string_view KeyRedDotCollectionIds = "RedDotCollectionIds";
  static constexpr std::string_view KeyNewUnlockIds = "NewUnlockIds";
  // A separate entry from KeyNewUnlockIds: writing one leaves the other as it was.
  static constexpr std::string_view KeyNewUnlockAvatarIds = "NewUnlockAvatarIds";
  static constexpr std::string_view KeyIsRandomScene = "IsRandomScene";
  static constexpr std::string_view KeyIsEnableVoice = "IsEnableVoice";
  static constexpr std::string_view KeyIsEnableShake = "IsEnableShake";
  static constexpr std::string_view KeyPrefabBreakTimes = "PrefabBreakTimes";
  static constexpr std::string_view KeyCollectionRewardedTimes = "CollectionRewardedTimes";
  static constexpr std::string_view KeyTrialCannonShown = "TrialCannonShown";
  static constexpr std::string_view KeyIsRateShown = "IsRateShown";
  // Not a newer spelling of KeyIsRateShown: the two flags are stored side by side, so setting or
  // clearing one says nothing about the other.
  static constexpr std::string_view KeyIsNewRateShown = "IsNewRateShown";
  static constexpr std::string_view KeyNewRatePanelShowTimes = "NewRatePanelShowTimes";
  static constexpr std::string_view KeyIsGDPRAgreed = "IsGDPRAgreed";
  static constexpr std::string_view KeySubLevelUsedLibrary = "SubLevelUsedLibrary";
  // The text differs from the member's name: it reads "Userd". Saved data sits under exactly this
  // text, so making the two agree would cut existing players off from their stored list of used
  // boss levels.
  static constexpr std::string_view KeyBossLevelUsedLibrary = "BossLevelUserdLibrary";
  // This key and the two after it begin with "PPKey_", which the other keys lack, so a key text
  // cannot be derived from its member name by a single rule.
  static constexpr std::string_view KeyGuideInfoDic = "PPKey_GuideInfoDic";
  static constexpr std::string_view KeyIsNewUser = "PPKey_IsNewUser";
  static constexpr std::string_view KeyRegisterTime = "PPKey_RegisterTime";

  // Resource paths; one that ends in "/" or "_" is a prefix for an id or name.
  static constexpr std::string_view PathTurretsDir = "Turrets/";
  // The slash is already there, so an id follows directly: with GameConfig::DefaultSceneId the
  // result is "Scenes/Scenes_20".
  static constexpr std::string_view PathScenesDir = "Scenes/";
  static constexpr std::string_view PathUIAssetsDir = "UIAssets/";
  // A complete path that already holds the PathUIAssetsDir part; adding that prefix again would
  // give "UIAssets/UIAssets/scene_random".
  static constexpr std::string_view PathSceneRandomIcon = "UIAssets/scene_random";
  static constexpr std::string_view PathSceneItem = "UIPrefab/SceneItem";
  static constexpr std::string_view PathSuperFireItem = "UIPrefab/SuperFireItem";
  static constexpr std::string_view PathUIGray = "UIPrefab/UIGray";
  static constexpr std::string_view PathFightingIcon02 = "UIAssets/BattlePanel/fighting_icon02";
  static constexpr std::string_view PathFightingIcon03 = "UIAssets/BattlePanel/fighting_icon03";
  static constexpr std::string_view PathFightingBtn03 = "UIAssets/BattlePanel/fighting_btn03";
  static constexpr std::string_view PathFightingBtn05 = "UIAssets/BattlePanel/fighting_btn05";
  // The list runs 03, 05, 04, so choose a button sprite by its number, not by its place here.
  static constexpr std::string_view PathFightingBtn04 = "UIAssets/BattlePanel/fighting_btn04";
  static constexpr std::string_view PathSettingsVoiced = "UIAssets/settings_voiced";
  // The off sprites follow no common rule: "_off" added to the vibration path gives its partner,
  // but the sound pair is "voiced" and "silence". Name both paths instead of building one from the
  // other.
  static constexpr std::string_view PathSettingsSilence = "UIAssets/settings_silence";
  static constexpr std::string_view PathSettingsVibrates = "UIAssets/settings_vibrates";
  static constexpr std::string_view PathSettingsVibratesOff = "UIAssets/settings_vibrates_off";
  // Starts with "setting_", without the "s" of the four sprites above.
  static constexpr std::string_view PathSettingOn = "UIAssets/setting_on";
  static constexpr std::string_view PathSettingOff = "UIAssets/setting_off";
  static constexpr std::string_view PathSoundGlass = "Sounds/glass";
  static constexpr std::string_view PathSoundBigBall = "Sounds/bigball";
  // Lies in the "pp" subfolder, unlike the paint and hit effects, so they share no single folder
  // prefix.
  static constexpr std::string_view PathTntEffect = "Effects/RawArts/pp/effects_TNT";
  // Indexed by ShotGrade (Strike 0 to Lucky 4).
  static constexpr std::array<std::string_view, 5> PathGradeSounds = {
      "Sounds/strike", "Sounds/spare", "Sounds/good", "Sounds/safe", "Sounds/lucky"};
  // Valid indexes are 0 and 1, and operator[] does not check them. Code that picks one should take
  // its limit from size(), which follows if an entry is added.
  static constexpr std::array<std::string_view, 2> PathPaintEffects = {"Effects/RawArts/effects_paint_01",
                                                                       "Effects/RawArts/effects_paint_02"};
  static constexpr std::string_view PathHitEffect = "Effects/RawArts/effects_hit";
  // The folder is written with a small "p" in "prefab", while the tower, diamond and treasure
  // folders below have a capital. The lookup is case-sensitive, so the difference has to stay.
  static constexpr std::string_view PathPlatformGroup = "Platformprefab/PlatformGroup";
  // Needs a suffix to become a name: std::string(PathTowerPrefix) + "3" gives
  // "TowerPrefab/Tower_3". The conversion comes first because two pieces of text cannot be added
  // as a string_view and a literal.
  static constexpr std::string_view PathTowerPrefix = "TowerPrefab/Tower_";
  static constexpr std::string_view PathDiamond = "DiamondPrefab/Diamond";
  static constexpr std::string_view PathTreasure = "TreasurePrefab/Treasure";
  static constexpr std::string_view PathInnerPrefix = "InnerPrefab/Inner_";
  static constexpr std::string_view PathOuterPrefix = "OuterPrefab/Outer_";
  static constexpr std::string_view PathAvatarPlatformItem = "UIPrefab/AvatarPlatformItem";
  // Goes after a name, unlike the prefixes above. It brings its own slash, so the part before it
  // must not end with one.
  static constexpr std::string_view PathAvatarSuffix = "/Avatar";
  static constexpr std::string_view PathCannonExplosion = "Prefabs/CannonExplosion";
  static constexpr std::string_view PathBtn3 = "UIAssets/btn_3";
  static constexpr std::string_view PathBtn4 = "UIAssets/btn_4";
  static constexpr std::string_view PathIcon1 = "UIAssets/icon_1";
  static constexpr std::string_view PathObjectsAssetDir = "Assets/Arts/Resources/Objects/";
  // The tail of PathObjectsAssetDir after "Resources/". Cutting that longer part off an asset path
  // and putting this one in front turns "Assets/Arts/Resources/Objects/A" into "Objects/A".
  static constexpr std::string_view PathObjectsDir = "Objects/";

  // Placement tags of rewarded-video and interstitial requests.
  static constexpr std::string_view AdVideoBuyAvatar = "VideoBuyAvatar";
  static constexpr std::string_view AdVideoBuyScene = "VideoBuyScene";
  static constexpr std::string_view AdVideoBuySuperFire = "VideoBuySuperFire";
  static constexpr std::string_view AdVideoManySucceedLevel = "VideoManySucceedLevel";
  static constexpr std::string_view AdVideoManyFailedLevel = "VideoManyFailedLevel";
  // Spelled "Conllection" in both the member and the tag, so a search for "Collection" does not
  // find it.
  static constexpr std::string_view AdVideoGetConllectionCannon = "VideoGetConllectionCannon";
  static constexpr std::string_view AdVideoContinueGame = "VideoContinueGame";
  // Begins with the whole text of AdVideoBuyAvatar, as AdVideoBuyAvatarOnShop does. Compare tags
  // in full: a test for the beginning would mix the three placements.
  static constexpr std::string_view AdVideoBuyAvatarOnNewWindow = "VideoBuyAvatarOnNewWindow";
  static constexpr std::string_view AdVideoDoubleDiamond = "VideoDoubleDiamond";
  static constexpr std::string_view AdVideoResetSuperFire = "VideoResetSuperFire";
  static constexpr std::string_view AdVideoStartSpin = "VideoStartSpin";
  static constexpr std::string_view AdVideoCollectionDiamondStartSpin = "VideoCollectionDiamondStartSpin";
  static constexpr std::string_view AdVideoTrialCannon = "VideoTrialCannon";
  static constexpr std::string_view AdVideoTrialCannonOnShop = "VideoTrialCannonOnShop";
  static constexpr std::string_view AdVideoTrialSuperCannonOnWinPanel = "VideoTrialSuperCannonOnWinPanel";
  static constexpr std::string_view AdVideoBuyAvatarOnShop = "VideoBuyAvatarOnShop";

  // Analytics event names.
  static constexpr std::string_view StatQuitGameState = "QuitGameState";
  static constexpr std::string_view StatQuitGameLevel = "QuitGameLevel";
  static constexpr std::string_view StatQuitGamePrefab = "QuitGamePrefab";
  static constexpr std::string_view StatOnMainMenuShow = "OnMainMenuShow";
  static constexpr std::string_view StatOnSettingMenuShow = "OnSettingMenuShow";
  static constexpr std::string_view StatOnCannonMenuShow = "OnCannonMenuShow";
  static constexpr std::string_view StatOnSceneMenuShow = "OnSceneMenuShow";
  static constexpr std::string_view StatOnSuperFireMenuShow = "OnSuperFireMenuShow";
  static constexpr std::string_view StatOnCollectionMenuShow = "OnCollectionMenuShow";
  static constexpr std::string_view StatOnFailed = "OnFailed";
  static constexpr std::string_view StatOnSucceed = "OnSucceed";
  static constexpr std::string_view StatBuyAvatar = "BuyAvatar";
  static constexpr std::string_view StatBuyScene = "BuyScene";
  static constexpr std::string_view StatBuySuperFire = "BuySuperFire";
  static constexpr std::string_view StatContinueGame = "ContinueGame";
  // The form ending in "Succeed" is an event of its own, not a parameter of the plain one, so
  // reporting one does not report the other. The same holds for the pairs below.
  static constexpr std::string_view StatContinueGameSucceed = "ContinueGameSucceed";
  static constexpr std::string_view StatVoiceState = "VoiceState";
  static constexpr std::string_view StatShakeState = "ShakeState";
  static constexpr std::string_view StatBuyAvatarOnNewWindowDiamond = "BuyAvatarOnNewWindowDiamond";
  static constexpr std::string_view StatBuyAvatarOnNewWindowVideo = "BuyAvatarOnNewWindowVideo";
  static constexpr std::string_view StatBuyAvatarOnNewWindowVideoSucceed = "BuyAvatarOnNewWindowVideoSucceed";
  static constexpr std::string_view StatBuyAvatarOnShopVideo = "BuyAvatarOnShopVideo";
  static constexpr std::string_view StatBuyAvatarOnShopVideoSucceed = "BuyAvatarOnShopVideoSucceed";
  static constexpr std::string_view StatDoubleDiamond = "DoubleDiamond";
  static constexpr std::string_view StatDoubleDiamondSucceed = "DoubleDiamondSucceed";
  static constexpr std::string_view StatResetSuperFire = "ResetSuperFire";
  static constexpr std::string_view StatResetSuperFireSucceed = "ResetSuperFireSucceed";
  static constexpr std::string_view StatStartSpinVideo = "StartSpinVideo";
  static constexpr std::string_view StatStartSpinVideoSucceed = "StartSpinVideoSucceed";
  static constexpr std::string_view StatCollectionDiamondStartSpinVideo = "CollectionDiamondStartSpinVideo";
  static constexpr std::string_view StatCollectionDiamondStartSpinVideoSucceed =
      "CollectionDiamondStartSpinVideoSucceed";
  static constexpr std::string_view StatSpinPanelShow = "SpinPanelShow";
  static constexpr std::string_view StatTrialCannonGuide = "TrialCannonGuide";
  static constexpr std::string_view StatTrialCannonVideo = "TrialCannonVideo";
  static constexpr std::string_view StatTrialCannonVideoSucceed = "TrialCannonVideoSucceed";
  static constexpr std::string_view StatTrialCannonAgainPanelShow = "TrialCannonAgainPanelShow";
  static constexpr std::string_view StatTrialCannonAgainVideo = "TrialCannonAgainVideo";
  static constexpr std::string_view StatTrialCannonAgainVideoSucceed = "TrialCannonAgainVideoSucceed";
  static constexpr std::string_view StatCollectionSpinPanelShow = "CollectionSpinPanelShow";
  static constexpr std::string_view StatTrialCannonOnShopVideo = "TrialCannonOnShopVideo";
  static constexpr std::string_view StatTrialCannonOnShopVideoSucceed = "TrialCannonOnShopVideoSucceed";
  static constexpr std::string_view StatTrialSuperCannonOnWinPanelVideo = "TrialSuperCannonOnWinPanelVideo";
  static constexpr std::string_view StatTrialSuperCannonOnWinPanelVideoSucceed =
      "TrialSuperCannonOnWinPanelVideoSucceed";
  // Differs from StatTrialCannonOnShopVideo only by the missing "Cannon", and the win-panel pair
  // below differs from its longer form in the same way. They are separate events, so a mix-up
  // compiles and counts under the wrong name.
  static constexpr std::string_view StatTrialOnShopVideo = "TrialOnShopVideo";
  static constexpr std::string_view StatTrialOnShopVideoSucceed = "TrialOnShopVideoSucceed";
  static constexpr std::string_view StatTrialSuperOnWinPanelVideo = "TrialSuperOnWinPanelVideo";
  static constexpr std::string_view StatTrialSuperOnWinPanelVideoSucceed = "TrialSuperOnWinPanelVideoSucceed";
  static constexpr std::string_view StatShowRatePanel = "ShowRatePanel";
  static constexpr std::string_view StatRateNo = "RateNo";
  static constexpr std::string_view StatRateYesStepOne = "RateYesStepOne";
  static constexpr std::string_view StatRateYesStepTwo = "RateYesStepTwo";

  // Web addresses opened from the settings panel. The user agreement has none: an empty address.
  static constexpr std::string_view UserAgreementUrl = "";
  // The shipped address of the privacy policy; the platform configuration may name another.
  static constexpr std::string_view PrivacyDocUrl = "https://www.melvar.com/qx/privacy-policy.html";

  // Bilingual texts: each call reads GameConfig::Language, the Chinese form for CN, the English otherwise.
  // Main screen and battle HUD.
  static std::string TextStart();
  // Returns a string by value. Keep it in a std::string: a string_view made from the call would
  // point into a temporary that is gone when the statement ends.
  static std::string TextLevelLower();
  static std::string TextLevel();
  static std::string TextScore();
  static std::string TextBestScore();
  static std::string TextBossLevel();
  static std::string TextSublevels();
  static std::string TextSublevelsSuffix();
  static std::string TextEmpty();
  static std::string TextBonus();
  static std::string TextTrialEndTip();

  // Win, lost and back panels, message box.
  static std::string TextCongrats();
  // Do not store such a text in a static object: one initialised before the start code sets
  // GameConfig::Language would keep the English default.
  static std::string TextCompleted();
  static std::string TextContinue();
  static std::string TextOr();
  static std::string TextLevelScore();
  static std::string TextReward();
  static std::string TextGameOver();
  static std::string TextRetry();
  static std::string TextBackToMain();
  static std::string TextLoseRecord();
  static std::string TextStay();
  static std::string TextQuit();
  static std::string TextMessage();
  static std::string TextOk();

  // Settings panel.
  static std::string TextSetting();
  static std::string TextVibrate();
  static std::string TextSound();
  static std::string TextClearData();
  static std::string TextUserAgreement();
  static std::string TextPrivacy();

  // Advert messages for the message box.
  static std::string TextVideoFailed();
  static std::string TextVideoFailedNetwork();
  static std::string TextNoVideo();
  // The stand-in advert's label over its countdown.
  static std::string TextAdvertVideo();
  static std::string TextDiamondInsufficient();

  // Shops.
  static std::string TextUseNow();
  static std::string TextTrial();
  static std::string TextLevelPrefix();
  static std::string TextAmbiances();
  static std::string TextSpecialSkills();
  static std::string TextReachLevel();

  // Offers, trials, rewards, collections, spin wheel, rate-us panel.
  static std::string TextNext();
  static std::string TextNewCannon();
  static std::string TextCancel();
  static std::string TextTrialAgain();
  static std::string TextGet();
  static std::string TextSuperCannonTrial();
  static std::string TextNoThanks();
  static std::string TextCollectionReward();
  static std::string TextEquipNow();
  static std::string TextToBeContinued();
  static std::string TextGiveAdvice();
  static std::string TextLikeOurGame();
  // For display only. Code that recognised an answer by comparing its label with this text would
  // depend on the language in use.
  static std::string TextYes();
  static std::string TextNo();
  static std::string TextAdviseNow();

  // Sprites whose Chinese form is the English path with "_CN" appended.
  // A new array on every call, indexed by ShotGrade (Strike 0 to Lucky 4).
  static std::array<std::string, 5> GradeImagePaths();
  // Stands for two sprites, one for each form of the path. A renamed or replaced picture needs
  // both, or one language asks for a sprite that is not there.
  static std::string ImgTipsBg8();
  static std::string ImgBtn8();
  static std::string ImgBtn7();
  static std::string ImgSceneUnlockMasking();
  static std::string ImgNewBg();
};

}  // namespace qx
