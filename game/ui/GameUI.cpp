/*
 * Runs the battle scene's main UI: it loads and saves the player's data, switches the menu, HUD
 * and result panels, and carries out what the level flow asks to be shown. Awake loads the data
 * and installs the listeners and process-wide hooks, Start then builds the menu state, and Update
 * drives the flow each frame. Going back to the menu means saving, dropping the hooks and loading
 * the same scene again, so the next Awake reads back what was just saved. The static Instance
 * pointer is how the hooks and other panels reach the live controller.
 */
#include "game/ui/GameUI.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTree.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/AdvertOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/battle/GameWorld.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConst.h"
#include "game/core/GameUtils.h"
#include "game/core/MessageBoxData.h"
#include "game/core/PlayerDataStore.h"
#include "game/core/SecondaryAnalytics.h"
#include "game/ui/BattleHUD.h"
#include "game/ui/GradeTexts.h"
#include "game/ui/GuideManager.h"
#include "game/ui/PanelTexts.h"

namespace qx {

QX_REGISTER_COMPONENT(GameUI) {
  type.Field("loseTimer", &GameUI::loseTimer)
      .Field("countdownWait", &GameUI::countdownWait)
      .Field("gradeShowTime", &GameUI::gradeShowTime)
      .Field("winWait", &GameUI::winWait)
      .Field("TreasurePrefab", &GameUI::TreasurePrefab)
      .Field("menuPanel", &GameUI::menuPanel)
      .Field("hudPanel", &GameUI::hudPanel)
      .Field("losePanel", &GameUI::losePanel)
      .Field("timerPanel", &GameUI::timerPanel)
      .Field("backPanel", &GameUI::backPanel)
      .Field("GradeParent", &GameUI::GradeParent)
      .Field("BtnContinue", &GameUI::BtnContinue)
      .Field("BtnRetry", &GameUI::BtnRetry)
      .Field("ImgGrade", &GameUI::ImgGrade)
      .Field("TextGrade", &GameUI::TextGrade)
      .Field("ASGrade", &GameUI::ASGrade)
      .Field("loseTimerText", &GameUI::loseTimerText)
      .Field("WinPanel", &GameUI::WinPanel)
      .Field("ImgNewUnlock", &GameUI::ImgNewUnlock)
      .Field("LoadingMask", &GameUI::LoadingMask)
      .Field("TextDiamond", &GameUI::TextDiamond)
      .Field("TextDiamondAdditional", &GameUI::TextDiamondAdditional)
      .Field("SpinWheelPanel", &GameUI::SpinWheelPanel)
      .Field("PanelTrialSuperCannon", &GameUI::PanelTrialSuperCannon)
      .Field("CommentPanel", &GameUI::CommentPanel);
  DescribeMenuFields(type);
}

namespace {

// The catalogue row of a super-fire id; null for an id the catalogue does not hold.
const SuperFireData* FindSuperFire(std::string_view id) {
  const auto& ids = GameConfig::SuperFireIds;
  const auto found = std::find(ids.begin(), ids.end(), id);
  if (found == ids.end()) return nullptr;
  // Ids and rows are parallel lists: the id at position 2 belongs to row 2, so both must be edited
  // together. The size check below covers an id that has no row.
  const auto row = static_cast<size_t>(found - ids.begin());
  return row < GameConfig::SuperFires.size() ? &GameConfig::SuperFires[row] : nullptr;
}

std::shared_ptr<Sprite> LoadSprite(const std::string& path) {
  auto loaded = Resources::Load<Sprite>(path);
  // The error is logged and the caller gets null, so one missing picture does not stop Awake.
  if (!loaded) {
    Log::Error(loaded.error());
    return nullptr;
  }
  return loaded.value();
}

std::shared_ptr<AudioClip> LoadClip(std::string_view path) {
  auto loaded = Resources::Load<AudioClip>(path);
  if (!loaded) {
    Log::Error(loaded.error());
    return nullptr;
  }
  return loaded.value();
}

// Time given to the world's continue routine before the flow resumes.
constexpr float kContinueSettleSeconds = 1.2f;
// The added amount appears 1.4 seconds after a wheel reward and the new total 0.4 seconds later,
// 1.8 seconds in all.
constexpr float kPrizeBeforeCountSeconds = 1.4f;
constexpr float kPrizeCountSeconds = 0.4f;

}  // namespace

GameUI::~GameUI() {
  // An engine torn down whole runs no OnDestroy; nothing process-wide may keep a handler to this.
  StopListening();
  // This must come before Instance is cleared, because it does nothing unless this object is still
  // the Instance.
  DropSceneSubscriptions();
  // A newer GameUI may already have put itself here in its Awake, so the pointer is cleared only
  // if it is still this one.
  if (Instance == this) Instance = nullptr;
  if (BattleHost::Instance == this) BattleHost::Instance = nullptr;
}

void GameUI::Awake() {
  Instance = this;
  BattleHost::Instance = this;
  Input::SetMultiTouchEnabled(false);
  AdvertOverlay::SetLabelWord(&GameConst::TextAdvertVideo);
  // The treasure is created once and kept inactive; later code switches this one object on and
  // off.
  if (TreasurePrefab) {
    if (auto made = Instantiate(object().scene(), *TreasurePrefab); made) {
      treasure = made.value();
      made.value()->SetActive(false);
    } else {
      Log::Error(made.error());
    }
  }
  // The data must be loaded before the lines below, which read the voice switch and the diamond
  // count from it.
  LoadPlayerData();
  const auto gradePictures = GameConst::GradeImagePaths();
  // Pictures and sounds are stored by the numeric value of ShotGrade, which ShowGrade uses as
  // index, so both path lists must keep the order of that enum.
  for (size_t i = 0; i < gradeSprites.size(); ++i) {
    gradeSprites[i] = LoadSprite(gradePictures[i]);
    gradeClips[i] = LoadClip(GameConst::PathGradeSounds[i]);
  }
  if (!EnableVoice) AudioListener::SetPause(true);
  ShowDiamondCount();
  WriteHudTexts();
  AwakeMenus();

  EventMessenger::AddListener(GameConst::EventShowLoading,
                              Delegate<void(bool)>(this, &GameUI::OnShowLoading));
  EventMessenger::AddListener(GameConst::EventSpinRewardDiamond,
                              Delegate<void(int)>(this, &GameUI::OnSpinRewardDiamond));
  ListenToHudEvents(true);
  listening_ = true;
  // The player's switches and purse, read afresh at every use.
  HapticFeedback::SetVibrationHook([] { return !Instance || Instance->EnableShake; });
  // Both functions go through Instance and capture nothing, so they never hold a pointer to a
  // destroyed GameUI. With none alive the balance reads 0 and a credit is ignored.
  GameUtils::SetDiamondAccount({[] { return Instance ? Instance->Diamond : 0; },
                                [](int amount) {
                                  if (Instance) Instance->CreditDiamonds(amount);
                                }});
}

void GameUI::OnDestroy() {
  StopListening();
  DestroyMenus();
  DropSceneSubscriptions();
}

void GameUI::StopListening() {
  // OnDestroy and the destructor may both call this; the flag lets only the first call remove the
  // listeners.
  if (!listening_) return;
  EventMessenger::RemoveListener(GameConst::EventShowLoading,
                                 Delegate<void(bool)>(this, &GameUI::OnShowLoading));
  EventMessenger::RemoveListener(GameConst::EventSpinRewardDiamond,
                                 Delegate<void(int)>(this, &GameUI::OnSpinRewardDiamond));
  ListenToHudEvents(false);
  listening_ = false;
}

void GameUI::DropSceneSubscriptions() {
  // The hooks belong to the current Instance. If a new GameUI has already installed its own, the
  // old one must not wipe them while it is being destroyed.
  if (Instance != this) return;
  GameUtilsAdverts::DropSceneSubscriptions();
  GuideManager::Instance().guideTargets.clear();
  HapticFeedback::SetVibrationHook(nullptr);
  GameUtils::SetDiamondAccount({});
}

void GameUI::Start() {
  SecondaryAnalytics::Init();
  if (GameWorld::Instance) GameWorld::Instance->BGColorChange();
  ShowObject(menuPanel, true);
  SecondaryAnalytics::OnMainMenuShown();
  ShowObject(hudPanel, false);
  ShowObject(ImgNewUnlock, false);
  ShowObject(WinPanel, false);
  ShowObject(losePanel, false);
  currentsubLevel = 0;
  LoadSceneBG();
  LoadSuperFireIcon();
  ShowSuperFireButton();
  if (BattleHUD* view = hud()) view->ShowTrialGuide(false);
  GameConfig::RetryRequested = false;
  StartMenus();
  // Left by BackToMainWithMessage. It is cleared after the broadcast, so the message is shown
  // once.
  if (pendingMenuMessage_) {
    EventMessenger::Broadcast<bool, MessageBoxData>(GameConst::EventShowMessageBox, true,
                                                    MessageBoxData{*pendingMenuMessage_});
    pendingMenuMessage_.reset();
  }
}

void GameUI::Update() {
  flow_.Update(Time::deltaTime());
  if (Input::GetBackButtonDown()) OnClickBack();
  // The event goes out in every frame between touch down and touch up, so its rate follows the
  // frame rate.
  if (isFireHeld) EventMessenger::Broadcast(GameConst::EventOnFireDownStay);
  hapticPacing.Update(static_cast<float>(Time::time()));
}

void GameUI::OnApplicationFocus(bool focused) {
  // Only losing the focus matters. The data is saved here as well as on quit, because a system can
  // end an app in the background without telling it.
  if (focused) return;
  SetPlayerData();
  GameUtils::LogEvent(GameConst::StatQuitGameState, {"state", ToString(state)});
  // Level and sub-level share one value: level 7 at sub-level 2 is logged as "7,2".
  GameUtils::LogEvent(GameConst::StatQuitGameLevel,
                      {"level", std::to_string(currentLevel) + "," + std::to_string(currentsubLevel)});
  GameUtils::LogEvent(GameConst::StatQuitGamePrefab, {"prefabName", levelFront_.CurrentPrefabName()});
}

void GameUI::OnApplicationQuit() { SetPlayerData(); }

void GameUI::Play() {
  // A call in any state other than Ready does nothing, so a running battle is not reset by it.
  if (state != GameState::Ready) return;
  ShowObject(backPanel, false);
  ShowObject(hudPanel, true);
  ShowObject(GradeParent, false);
  ShowObject(menuPanel, false);
  SecondaryAnalytics::OnMainMenuHidden();
  ShowObject(ImgNewUnlock, false);
  ShowObject(WinPanel, false);
  ShowObject(losePanel, false);
  ShowTrialCannonButton();
  if (BattleHUD* view = hud()) view->ShowTrialRemaining(TrialCannonSubLevel);
  // The panels are set before the flow starts, so whatever the flow shows or hides through this
  // view is not overwritten by the lines above.
  flow_.Play();
  OnPlayStarted();
}

void GameUI::BackToMain() {
  // Saving comes first because the reloaded scene builds its state from the stored data.
  SetPlayerData();
  // Returns below the minimum level are not counted; a return at exactly that level is.
  if (currentLevel >= GameConfig::InterstitialMinLevel) ++GameConfig::BackToMainCount;
  // A callback of this scene that comes after the reload must find nothing to call.
  DropSceneSubscriptions();
  if (Engine* engine = Engine::Current()) engine->RequestSceneLoad(engine->currentSceneName());
}

void GameUI::BackToMainWithMessage(std::string message) {
  // The message is stored before the reload is requested, so that Start can find it.
  pendingMenuMessage_ = std::move(message);
  BackToMain();
}

void GameUI::OnClickBack() {
  // After a level-up the back button leaves at once; in other states it only opens the
  // confirmation.
  if (state == GameState::LevelUp) {
    BackToMain();
    return;
  }
  ShowObject(backPanel, true);
}

void GameUI::AddDiamond(int amount) {
  // This changes the count and the display but does not save; the new value reaches the store with
  // the next SetPlayerData.
  Diamond += amount;
  ShowDiamondCount();
}

void GameUI::CreditDiamonds(int amount) {
  // The counterpart of AddDiamond: it saves at once but leaves the displayed number alone, so the
  // caller decides when the new total appears.
  Diamond += amount;
  SetPlayerData();
}

void GameUI::ShowDiamondCount() { SetText(TextDiamond, std::to_string(Diamond)); }

void GameUI::OnFireTouchDown() {
  isFireHeld = true;
  OnFireTouched();
}

void GameUI::OnFireTouchUp() { isFireHeld = false; }

void GameUI::OnShowLoading(bool show) { ShowObject(LoadingMask, show); }

void GameUI::OnSpinRewardDiamond(int amount) {
  // The reward is credited and saved before the animation, so leaving during the waits loses only
  // the animation.
  CreditDiamonds(amount);
  StartRoutine(RewardDiamondRoutine(amount));
}

Routine GameUI::RewardDiamondRoutine(int amount) {
  // The controller can be destroyed during a wait. The handle is then empty, and the routine must
  // check it before touching any member again.
  Ref<GameUI> self = this;
  co_await Wait(kPrizeBeforeCountSeconds);
  if (!self) co_return;
  SetText(TextDiamondAdditional, std::to_string(amount));
  PlayDiamondClip("DiamondScale");
  co_await Wait(kPrizeCountSeconds);
  if (!self) co_return;
  // The total is read now, not computed from amount. With 100 diamonds, a reward of 20 and another
  // of 30 before the first routine ends, the first one already shows 150.
  ShowDiamondCount();
}

const SuperFireData& GameUI::CurrentSuperFireInfo() {
  // A bonus super-fire takes precedence and is looked up on each call without being cached, so the
  // player's own choice returns as soon as the bonus id is emptied. A bonus id not in the
  // catalogue falls through to that choice.
  if (!AdditionalSuperFireId.empty()) {
    if (const SuperFireData* bonus = FindSuperFire(AdditionalSuperFireId)) return *bonus;
  }
  // The choice is cached until currentSuperFireInfo_ is reset, so code that changes
  // CurrentSuperFireId must reset it too. An unknown id falls back to the default, and an unknown
  // default to an empty record. The returned reference may point into this cache and must not be
  // kept across a reset.
  if (!currentSuperFireInfo_) {
    const SuperFireData* chosen = FindSuperFire(CurrentSuperFireId);
    if (!chosen) chosen = FindSuperFire(GameConfig::DefaultSuperFireId);
    currentSuperFireInfo_ = chosen ? *chosen : SuperFireData{};
  }
  return *currentSuperFireInfo_;
}

void GameUI::LoadSceneBG() {
  if (IsRandomScene && !UnlockedSceneIds.empty()) {
    // The upper bound has to be exclusive: three unlocked scenes allow the picks 0, 1 and 2. The
    // check for an empty list above keeps the lookup below in range.
    const int pick = Random::Range(0, static_cast<int>(UnlockedSceneIds.size()));
    CurrentSceneName = UnlockedSceneIds[static_cast<size_t>(pick)];
  }
  // An instance is recognised by its template's name plus "(Clone)", so renaming the background
  // object would make it be replaced on the next call.
  const std::string shownName = CurrentSceneName + "(Clone)";
  if (Object* shown = currentScene.Get(); shown && shown->name() != shownName) {
    object().scene().Destroy(shown);
    // The handle is emptied here so that the check below does not depend on when Destroy takes
    // effect.
    currentScene.Reset();
  }
  // The wanted background is already standing and is kept, not built again.
  if (currentScene.Get()) return;
  auto source = Resources::Load<Template>(std::string(GameConst::PathScenesDir) + CurrentSceneName);
  if (!source) {
    Log::Error(source.error());
    return;
  }
  if (auto made = Instantiate(object().scene(), *source.value()); made) {
    currentScene = made.value();
  } else {
    Log::Error(made.error());
  }
}

// FlowView ---------------------------------------------------------------------------------------------

void GameUI::FinishSubLevelStart() {
  ShowObject(treasure, false);
  ShowObject(LoadingMask, false);
  CheckNewAvatarOffer();
}

void GameUI::ShowGrade(ShotGrade grade) {
  const auto index = static_cast<size_t>(grade);
  if (Image* picture = ImgGrade.Get()) {
    picture->sprite = gradeSprites[index];
    picture->SetNativeSize();
  }
  SetText(TextGrade, GradeText(grade));
  if (AudioSource* sound = ASGrade.Get()) sound->clip = gradeClips[index];
  // The parent is shown last, so the grade does not appear with the picture, text or clip of the
  // previous shot.
  ShowObject(GradeParent, true);
}

void GameUI::HideGrade() { ShowObject(GradeParent, false); }

void GameUI::ShowTimer(bool shown) { ShowObject(timerPanel, shown); }

void GameUI::ShowLoseTimerText(bool shown, int seconds) {
  ShowObject(loseTimerText, shown);
  // When hiding, seconds is ignored and the old number stays in the text.
  if (shown) SetText(loseTimerText, std::to_string(seconds));
}

void GameUI::ShowLostPanel(bool continueOffered) {
  ShowObject(losePanel, true);
  // Exactly one of the two buttons is offered, since both depend on the same flag.
  ShowObject(BtnContinue, continueOffered);
  ShowObject(BtnRetry, !continueOffered);
  ShowObject(loseTimerText, false);
  // The countdown's badge would stand above the panel with no number in it.
  ShowObject(timerPanel, false);
  ShowObject(hudPanel, false);
}

void GameUI::ContinueBattle() {
  ShowObject(timerPanel, false);
  ShowObject(losePanel, false);
  ShowObject(hudPanel, true);
  StartRoutine(ContinueRoutine());
}

Routine GameUI::ContinueRoutine() {
  Ref<GameUI> self = this;
  // The routine is started on the world and so belongs to it, not to this object. The wait below
  // is a fixed time and does not follow that routine's end.
  if (GameWorld* world = GameWorld::Instance) world->StartRoutine(world->ContinueGame());
  co_await Wait(kContinueSettleSeconds);
  if (!self) co_return;
  self->flow_.ResumeAfterContinue();
}

void GameUI::StartWinSequence() { StartRoutine(WinSequenceRoutine()); }

void GameUI::ClearLevelUp() {
  ShowObject(ImgNewUnlock, false);
  ShowObject(WinPanel, false);
  ResetHudLevelBar();
  ShowObject(treasure, false);
}

void GameUI::LoadPlayerData() {
  PlayerDataStore::LoadCurrent(*this);
  // The loaded data may name another super-fire, so the cached record has to be looked up again.
  currentSuperFireInfo_.reset();
}

// Saves made by this class go through here; calling the store directly would bypass the suspension
// flag.
void GameUI::SetPlayerData() {
  // Right after clear all data nothing of this scene may write the old data back.
  if (savesSuspended) return;
  PlayerDataStore::SaveCurrent(*this);
}

}  // namespace qx
