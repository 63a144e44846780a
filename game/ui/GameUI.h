#pragma once
// The main UI controller: the one component that runs the game from the main menu to the end of a
// level. It holds the player's data (PlayerData) and the run of the level (SubLevelFlowState); the rules
// of the run live in SubLevelFlow, which this component serves with its widgets (FlowView). The battle
// reaches it as its BattleHost; the panels of other screens through the hooks of PanelHooks.h.
//
// Panels and widgets are scene references; any of them may be absent, and then it is simply not shown.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/core/BattleHost.h"
#include "game/core/GameConfig.h"
#include "game/core/GameState.h"
#include "game/core/HapticFeedback.h"
#include "game/core/PlayerData.h"
#include "game/core/SuperFireData.h"
#include "game/flow/AdvertFront.h"
#include "game/flow/FlowRules.h"
#include "game/flow/FlowView.h"
#include "game/flow/SubLevelFlow.h"
#include "game/flow/SubLevelFlowState.h"
#include "game/ui/GameUIMenus.h"
#include "game/ui/GameWorldFront.h"
#include "game/ui/PanelHooks.h"

namespace qx {

class AudioClip;
class AudioSource;
class Image;
class Sprite;
class Template;
class Text;

class GameUI : public Component,
               public PlayerData,
               public SubLevelFlowState,
               public BattleHost,
               public FlowView,
               public GameUIMenus {
 public:
  // The live controller; cleared when it is destroyed. A reloaded scene brings a new one.
  static inline GameUI* Instance = nullptr;

  // HUD.
  bool isFireHeld = false;
  float superFireCharge = 0.0f;       // sub-levels won since the last super shot, up to SuperFireChargeMax
  bool IsSuperFireState = false;      // the next shot is a super shot
  std::string AdditionalSuperFireId;  // a bonus super fire armed for one shot; empty for none
  int TrialCannonSubLevel = 0;        // sub-levels left in a running cannon trial; 0 when none runs
  HapticFlushPacing hapticPacing;

  // Indexed by ShotGrade; filled when the component wakes.
  std::array<std::shared_ptr<Sprite>, 5> gradeSprites{};
  std::array<std::shared_ptr<AudioClip>, 5> gradeClips{};
  std::shared_ptr<Template> TreasurePrefab;
  Ref<Object> treasure;      // shown only while a level's reward is counted
  Ref<Object> currentScene;  // the background scene now shown

  // Scene references.
  Ref<Object> menuPanel;
  Ref<Object> hudPanel;
  Ref<Object> losePanel;
  Ref<Object> timerPanel;
  Ref<Object> backPanel;
  Ref<Object> GradeParent;
  Ref<Object> BtnContinue;
  Ref<Object> BtnRetry;
  Ref<Image> ImgGrade;
  Ref<Text> TextGrade;  // the grade's word on its ribbon
  Ref<AudioSource> ASGrade;
  Ref<Text> loseTimerText;
  Ref<Object> WinPanel;
  Ref<Object> TrialCannonGuidePanel;
  Ref<Object> BtnTrialCannon;
  Ref<Object> TextTrialCannonRemainDesc;
  Ref<Object> ImgNewUnlock;
  Ref<Object> LoadingMask;
  Ref<Object> ImgResetSuperFireVideo;
  Ref<Object> EffectSuperFire;
  Ref<Object> ImgSuperFireDisable;
  std::vector<Ref<Image>> subLevelsImages;  // one per sub-level, by sub-level number
  Ref<Text> TextDiamond;
  Ref<Text> TextDiamondAdditional;  // the amount of a diamond reward being counted
  // Panels of other screens, opened through PanelHooks.h.
  Ref<Object> SpinWheelPanel;
  Ref<Object> PanelTrialSuperCannon;
  Ref<Object> CommentPanel;

  ~GameUI() override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;
  // The window closes or the process is asked to end: the player's data is saved.
  void OnApplicationQuit() override;

  // The level manager's reports.
  void ToWin(int shellsLeft, int maxShells) override { flow_.ToWin(shellsLeft, maxShells); }
  void ToDying() override { flow_.ToDying(); }
  void ToLost() { flow_.ToLost(); }

  // The START button: leaves the menu and starts the current level.
  void Play();
  // Starts the next level after a level up (next button, end of the multiply reward, wheel closed).
  void NextLevel() { flow_.NextLevel(); }
  void StartLevel() { flow_.StartLevel(); }
  void BeginSubLevel() { flow_.BeginSubLevel(); }
  // The lost panel's continue button: the continue video.
  void ContinueGame() { flow_.ContinueGame(); }
  // Saves and reloads the scene: a fresh main menu.
  void BackToMain();
  // As BackToMain, and the new menu opens the message box with the text.
  void BackToMainWithMessage(std::string message) override;
  // The back buttons: straight to the menu after a level up, else the quit confirmation.
  void OnClickBack();

  void AddScore(int points) override { flow_.AddScore(points); }
  // Adds diamonds (a negative amount spends) and shows the new count; saves nothing.
  void AddDiamond(int amount);
  // A reward decided: the diamonds are added and saved at once; the counter text is left for the
  // routine that counts the reward on screen (ShowDiamondCount).
  void CreditDiamonds(int amount) override;
  void ShowDiamondCount();

  void OnFireTouchDown();
  void OnFireTouchUp();
  // A super shot has ended: the super fire is off and, unless it was a bonus, its charge is spent.
  void OnSuperFireOver() override;
  void OnShowLoading(bool show);
  // "EventSpinRewardDiamond": the prize is credited and saved at once; RewardDiamondRoutine counts it.
  void OnSpinRewardDiamond(int amount);
  Routine RewardDiamondRoutine(int amount);

  // The record of the super fire in use: the armed bonus, else the chosen one.
  const SuperFireData& CurrentSuperFireInfo() override;
  void SetCurrentSuperFireInfo(const SuperFireData& info) { currentSuperFireInfo_ = info; }

  // The background scene: a random owned one in random mode, else CurrentSceneName.
  void LoadSceneBG() override;

  void LoadPlayerData();
  void SetPlayerData();

  // Level up and the win panel. WinSequenceRoutine counts the reward already credited at level up and
  // opens the win panel; the panels it opens are found through PanelHooks.h.
  void UpdateUnlockInfo() override;
  void ShowNewUnlockTip() override;
  void CheckNewAvatarOffer();
  Routine WinSequenceRoutine();
  void ShowWinPanel();
  // Shows the win panel again when the level is up (the reward menu, after its popup).
  void ReturnToWinPanel();
  // Opens the reward wheel of SpinWheelPanel on the level reward; its close starts the next level.
  void OnClickSpin();

  // BattleHost.
  GameState CurrentState() const override { return state; }
  bool SuperFireArmed() const override { return IsSuperFireState; }
  const std::string& EquippedCannonId() const override { return CurrentAvatarId; }

  SubLevelFlow& flow() { return flow_; }

  // The component of type Hook on the panel or below it, inactive ones included; null when none.
  template <class Hook>
  static Hook* FindHook(const Ref<Object>& panel) {
    Object* found = panel.Get();
    return found ? found->GetComponentInChildren<Hook>(true) : nullptr;
  }

 private:
  // FlowView.
  void RefreshHudForSubLevel() override;
  void ShowTrialCannonButton() override;
  void HideTrialCannonButton() override;
  void FinishSubLevelStart() override;
  void ShowGrade(ShotGrade grade) override;
  void HideGrade() override;
  void MarkSubLevelDone(int subLevel) override;
  void ShowScore(int bigLevelScore, int bestScore) override;
  void AdvanceTrial() override;
  void ChargeSuperFire() override;
  void FillSuperFire() override;
  void ShowTimer(bool shown) override;
  void ShowLoseTimerText(bool shown, int seconds) override;
  void ShowLostPanel(bool continueOffered) override;
  void ContinueBattle() override;
  void StartWinSequence() override;
  void ClearLevelUp() override;
  void ShowLoading(bool shown) override { OnShowLoading(shown); }
  void Save() override { SetPlayerData(); }

  Routine ContinueRoutine();
  void ShowSuperFireReady(bool on);
  void StopListening();
  // Everything process-wide that holds on to this scene's objects lets go of them.
  void DropSceneSubscriptions();

  GameWorldFront levelFront_;
  GameUtilsAdverts adverts_;
  SubLevelFlow flow_{*this, *this, levelFront_, *this, adverts_};
  std::optional<SuperFireData> currentSuperFireInfo_;
  bool listening_ = false;
  // Survives the reload of BackToMainWithMessage; the next controller shows it when it starts.
  static inline std::optional<std::string> pendingMenuMessage_;
};

}  // namespace qx
