#include "game/ui/GameUI.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/SettingsStore.h"
#include "game/battle/GameWorld.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConst.h"
#include "game/core/GameUtils.h"
#include "game/core/MessageBoxData.h"
#include "game/core/SecondaryAnalytics.h"
#include "game/ui/BattleHUD.h"

namespace qx {

QX_REGISTER_COMPONENT(GameUI) {
  type.Field("loseTimer", &GameUI::loseTimer)
      .Field("countdownWait", &GameUI::countdownWait)
      .Field("gradeShowTime", &GameUI::gradeShowTime)
      .Field("winWait", &GameUI::winWait)
      .Field("menuPanel", &GameUI::menuPanel)
      .Field("hudPanel", &GameUI::hudPanel)
      .Field("losePanel", &GameUI::losePanel)
      .Field("timerPanel", &GameUI::timerPanel)
      .Field("backPanel", &GameUI::backPanel)
      .Field("GradeParent", &GameUI::GradeParent)
      .Field("BtnContinue", &GameUI::BtnContinue)
      .Field("BtnRetry", &GameUI::BtnRetry)
      .Field("WinPanel", &GameUI::WinPanel)
      .Field("LoadingMask", &GameUI::LoadingMask);
}

namespace {

void Show(const Ref<Object>& target, bool shown) {
  if (Object* found = target.Get()) found->SetActive(shown);
}

std::string CurrentPrefabName() {
  return GameWorld::Instance ? GameWorld::Instance->CurrentPrefabName() : std::string("0");
}

// The catalogue row of a super-fire id; null for an id the catalogue does not hold.
const SuperFireData* FindSuperFire(std::string_view id) {
  const auto& ids = GameConfig::SuperFireIds;
  const auto found = std::find(ids.begin(), ids.end(), id);
  if (found == ids.end()) return nullptr;
  const auto row = static_cast<size_t>(found - ids.begin());
  return row < GameConfig::SuperFires.size() ? &GameConfig::SuperFires[row] : nullptr;
}

}  // namespace

const char* ToString(GameState state) {
  switch (state) {
    case GameState::Ready:
      return "Ready";
    case GameState::Playing:
      return "Playing";
    case GameState::LevelUp:
      return "LevelUp";
    case GameState::Win:
      return "Win";
    case GameState::Dying:
      return "Dying";
    case GameState::Lost:
      return "Lost";
  }
  return "Ready";
}

ShotGrade GradeFor(int lostCount, int shellsLeft, int maxShells) {
  const int spent = maxShells - shellsLeft;
  if (lostCount >= 1) return ShotGrade::Good;
  if (spent <= 1) return ShotGrade::Strike;
  if (spent == 2) return ShotGrade::Spare;
  if (shellsLeft == 0) return ShotGrade::Lucky;
  if (shellsLeft >= 1 && shellsLeft <= 3) return ShotGrade::Safe;
  return ShotGrade::Good;
}

GameUI::~GameUI() {
  // An engine torn down whole runs no OnDestroy; the messenger must not keep a handler to this.
  StopListening();
  if (Instance == this) Instance = nullptr;
}

void GameUI::Awake() {
  Instance = this;
  LoadPlayerData();
  WriteHudTexts();
  EventMessenger::AddListener(GameConst::EventShowLoading,
                              Delegate<void(bool)>(this, &GameUI::OnShowLoading));
  ListenToHudEvents(true);
  listening_ = true;
}

void GameUI::OnDestroy() { StopListening(); }

void GameUI::StopListening() {
  if (!listening_) return;
  EventMessenger::RemoveListener(GameConst::EventShowLoading,
                                 Delegate<void(bool)>(this, &GameUI::OnShowLoading));
  ListenToHudEvents(false);
  listening_ = false;
}

void GameUI::Start() {
  SecondaryAnalytics::Init();
  if (GameWorld::Instance) GameWorld::Instance->BGColorChange();
  Show(menuPanel, true);
  SecondaryAnalytics::OnMainMenuShown();
  Show(hudPanel, false);
  Show(WinPanel, false);
  Show(losePanel, false);
  currentsubLevel = 0;
  LoadSuperFireIcon();
  ShowSuperFireButton();
  if (BattleHUD* view = hud()) view->ShowTrialGuide(false);
  GameConfig::RetryRequested = false;
  if (pendingMenuMessage_) {
    EventMessenger::Broadcast<bool, MessageBoxData>(GameConst::EventShowMessageBox, true,
                                                    MessageBoxData{*pendingMenuMessage_});
    pendingMenuMessage_.reset();
  }
}

void GameUI::Update() {
  const float deltaTime = Time::deltaTime();
  currentWaiting += deltaTime;
  if (state == GameState::Dying) UpdateDying(deltaTime);
  if (state == GameState::Win) {
    if (currentWaiting >= gradeShowTime) Show(GradeParent, false);
    if (currentWaiting >= winWait) {
      BeginSubLevel();
      if (GameWorld::Instance) GameWorld::Instance->Play(currentLevel, currentsubLevel, remainingBalls);
    }
  }
  if (isFireHeld) EventMessenger::Broadcast(GameConst::EventOnFireDownStay);
  hapticPacing.Update(static_cast<float>(Time::time()));
}

void GameUI::UpdateDying(float deltaTime) {
  if (currentWaiting < countdownWait) return;
  Show(timerPanel, true);
  loseCountdown -= deltaTime;
  if (loseCountdown <= 0.0f || SettledWithObstaclesLeft()) ToLost();
}

bool GameUI::SettledWithObstaclesLeft() const {
  const GameWorld* world = GameWorld::Instance;
  return world && world->cacheAliveBalls.empty() && GameWorld::HaveObjects() && !world->HaveMoveingObjects();
}

void GameUI::ToWin(int shellsLeft, int maxShells) {
  ++PrefabBreakTimesDic[CurrentPrefabName()];
  AdvanceTrial();
  if (state == GameState::Dying) {
    Show(timerPanel, false);
    loseCountdown = loseTimer;
  }
  remainingBalls = shellsLeft;
  currentWaiting = 0.0f;
  grade = GradeFor(lostCount, shellsLeft, maxShells);
  AddScore(GameConfig::GradeScores[static_cast<size_t>(grade)]);
  Show(GradeParent, true);
  MarkSubLevelDone(currentsubLevel);
  SecondaryAnalytics::LevelComplete(currentLevel, LevelKind::SUB, std::to_string(currentsubLevel),
                                    CurrentPrefabName(), 0, 1);
  const int subLevelCount = GameWorld::Instance ? GameWorld::Instance->subLevelCount : 0;
  if (currentsubLevel < subLevelCount) {
    state = GameState::Win;
    ++currentsubLevel;
  } else {
    state = GameState::LevelUp;
    SecondaryAnalytics::LevelComplete(currentLevel);
    ++currentLevel;
    SetPlayerData();
  }
  ChargeSuperFire();
}

void GameUI::ToDying() {
  if (BattleHUD* view = hud()) view->ShowTrialButton(false);
  if (SettledWithObstaclesLeft()) {
    ToLost();
    return;
  }
  state = GameState::Dying;
  currentWaiting = 0.0f;
  loseCountdown = loseTimer;
  Show(timerPanel, false);
}

void GameUI::ToLost() {
  SecondaryAnalytics::LevelFail(currentLevel);
  SecondaryAnalytics::LevelFail(currentLevel, LevelKind::SUB, std::to_string(currentsubLevel),
                                CurrentPrefabName(), 0, 1);
  GameUtils::LogEvent(GameConst::StatOnFailed, {"prefabName", CurrentPrefabName()});
  state = GameState::Lost;
  Show(losePanel, true);
  const bool mayContinue = GameConfig::MaxContinueCount < 0 || lostCount < GameConfig::MaxContinueCount;
  Show(BtnContinue, mayContinue);
  Show(BtnRetry, !mayContinue);
  Show(hudPanel, false);
  SetPlayerData();
  ++lostCount;
}

void GameUI::Play() {
  Show(backPanel, false);
  Show(hudPanel, true);
  Show(GradeParent, false);
  Show(menuPanel, false);
  SecondaryAnalytics::OnMainMenuHidden();
  Show(WinPanel, false);
  Show(losePanel, false);
  if (BattleHUD* view = hud()) {
    view->ShowTrialButton(TrialButtonShown(TrialCannonShown));
    view->ShowTrialRemaining(TrialCannonSubLevel);
  }
  StartLevel();
  if (GameWorld::Instance) GameWorld::Instance->Play(currentLevel, currentsubLevel, remainingBalls);
}

void GameUI::NextLevel() {
  Show(WinPanel, false);
  ResetHudLevelBar();
  currentsubLevel = 0;
  StartLevel();
  if (GameWorld::Instance) GameWorld::Instance->NextLevel(currentLevel, 0, 0);
  BigLevelScore = 0;
}

void GameUI::StartLevel() {
  SecondaryAnalytics::LevelStart(currentLevel);
  BeginSubLevel();
}

void GameUI::BeginSubLevel() {
  SecondaryAnalytics::LevelStart(currentLevel, LevelKind::SUB, std::to_string(currentsubLevel),
                                 CurrentPrefabName(), 0, 1);
  GameUtils::LogEvent(GameConst::StatOnMainMenuShow);
  RefreshHudForSubLevel();
  lostCount = 0;
  state = GameState::Playing;
  if (BattleHUD* view = hud()) view->ShowTrialButton(TrialButtonShown(TrialCannonShown));
  if (GameWorld::Instance) GameWorld::Instance->BGColorChange();
  Show(LoadingMask, false);
}

void GameUI::BackToMain() {
  SetPlayerData();
  if (currentLevel >= GameConfig::InterstitialMinLevel) ++GameConfig::BackToMainCount;
  if (Engine* engine = Engine::Current()) engine->RequestSceneLoad(engine->currentSceneName());
}

void GameUI::BackToMainWithMessage(std::string message) {
  pendingMenuMessage_ = std::move(message);
  BackToMain();
}

void GameUI::AddScore(int points) {
  score += points;
  BestScore = std::max(BestScore, score);
  BigLevelScore += points;
  ShowScore(BigLevelScore, BestScore);
}

void GameUI::AddDiamond(int amount) { Diamond += amount; }

void GameUI::OnFireTouchDown() { isFireHeld = true; }

void GameUI::OnFireTouchUp() { isFireHeld = false; }

void GameUI::OnShowLoading(bool show) { Show(LoadingMask, show); }

const SuperFireData& GameUI::CurrentSuperFireInfo() {
  if (!AdditionalSuperFireId.empty()) {
    if (const SuperFireData* bonus = FindSuperFire(AdditionalSuperFireId)) return *bonus;
  }
  if (!currentSuperFireInfo_) {
    const SuperFireData* chosen = FindSuperFire(CurrentSuperFireId);
    if (!chosen) chosen = FindSuperFire(GameConfig::DefaultSuperFireId);
    currentSuperFireInfo_ = chosen ? *chosen : SuperFireData{};
  }
  return *currentSuperFireInfo_;
}

void GameUI::LoadPlayerData() {
  const SettingsStore* store = SettingsStore::Current();
  if (!store) return;
  currentLevel = std::max(1, store->GetInt(GameConst::KeyCurrentLevel, 1));
  BestScore = store->GetInt(GameConst::KeyBestScore, 0);
  CurrentAvatarId = store->GetString(GameConst::KeyCurrentAvatarId, GameConfig::DefaultCannonId);
  CurrentSuperFireId = store->GetString(GameConst::KeyCurrentSuperFireId, GameConfig::DefaultSuperFireId);
  currentSuperFireInfo_.reset();
}

void GameUI::SetPlayerData() {
  SettingsStore* store = SettingsStore::Current();
  if (!store) return;
  store->SetInt(GameConst::KeyCurrentLevel, currentLevel);
  store->SetInt(GameConst::KeyBestScore, BestScore);
  store->SetString(GameConst::KeyCurrentAvatarId, CurrentAvatarId);
  store->SetString(GameConst::KeyCurrentSuperFireId, CurrentSuperFireId);
  // A failed save keeps the changes queued for the next one; the player is not told.
  (void)store->Save();
}

}  // namespace qx
