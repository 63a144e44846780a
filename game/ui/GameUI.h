#pragma once
// The main UI controller: owns the game state, the level and sub-level counters, the grading of a cleared
// sub-level, the lose countdown, the score and the super-fire charge, and the fire control of the HUD.
// The level manager reports to it (ToWin, ToDying); the cannon reads the state and the super fire.
//
// Panels and widgets are scene references; any of them may be absent, and then it is simply not shown.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/AdRecords.h"
#include "game/core/CannonTrial.h"
#include "game/core/GameConfig.h"
#include "game/core/HapticFeedback.h"
#include "game/core/PlayerData.h"
#include "game/core/SuperFireCharge.h"
#include "game/core/SuperFireData.h"

namespace qx {

class BattleHUD;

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

// The grade of a cleared sub-level: a continued one is Good, otherwise by the shells spent and left.
ShotGrade GradeFor(int lostCount, int shellsLeft, int maxShells);

// The player's data (PlayerData) is part of the controller, so every screen reads GameUI::Instance->Diamond;
// so are the super-fire charge and the cannon trial, whose fields the cannon and the offers read.
class GameUI : public Component, public PlayerData, public SuperFireCharge, public CannonTrial {
 public:
  // The live controller; cleared when it is destroyed. A reloaded scene brings a new one.
  static inline GameUI* Instance = nullptr;

  GameState state = GameState::Ready;
  int currentsubLevel = 0;  // from 0 to the level manager's subLevelCount
  int remainingBalls = 0;   // shells left at the last win; the extra shells of the next sub-level
  int lostCount = 0;        // losses of the current sub-level
  ShotGrade grade = ShotGrade::Strike;
  bool AlreadyRewardVideo = false;  // a rewarded video spares the next level-start interstitial

  // Seconds.
  float currentWaiting = 0.0f;  // since the last ToWin or ToDying
  float loseTimer = 5.0f;       // length of the lose countdown
  float countdownWait = 2.0f;   // in Dying before the countdown shows
  float gradeShowTime = 1.0f;
  float winWait = 2.0f;  // in Win before the next sub-level begins
  float loseCountdown = 0.0f;

  // HUD.
  bool isFireHeld = false;
  int score = 0;          // every point since the scene was loaded
  int BigLevelScore = 0;  // the points of the current level
  HapticFlushPacing hapticPacing;

  // Scene references.
  Ref<Object> menuPanel;
  Ref<Object> hudPanel;
  Ref<Object> losePanel;
  Ref<Object> timerPanel;
  Ref<Object> backPanel;
  Ref<Object> GradeParent;
  Ref<Object> BtnContinue;
  Ref<Object> BtnRetry;
  Ref<Object> WinPanel;
  Ref<Object> LoadingMask;

  ~GameUI() override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The level manager's reports.
  void ToWin(int shellsLeft, int maxShells);
  void ToDying();
  void ToLost();

  // The START button: leaves the menu and starts the current level.
  void Play();
  // Starts the level after a level up.
  void NextLevel();
  // Saves and reloads the scene: a fresh main menu.
  void BackToMain();
  // As BackToMain, and the new menu opens the message box with the text.
  void BackToMainWithMessage(std::string message);
  void BeginSubLevel();

  void AddScore(int points);
  // Adds diamonds (a negative amount spends) and shows the new count; saves nothing.
  void AddDiamond(int amount);
  void OnFireTouchDown();
  void OnFireTouchUp();
  // A super shot has ended: the super fire is off and, unless it was a bonus, its charge is spent.
  void OnSuperFireOver();
  void OnShowLoading(bool show);

  // The HUD's buttons and rewards (GameUIHud.cpp): the super-fire button (switch, or the charge video),
  // the trial button (the free first trial, or the trial video), a bonus super fire and a lent cannon.
  void OnClickSuper();
  void OnClickTryCannon();
  void OnSpinRewardSuperFire(std::string superFireId);
  void OnSpinRewardCannon(std::string cannonId, int subLevels);
  // The super-fire button's icon and name for CurrentSuperFireId.
  void LoadSuperFireIcon();
  // The HUD's widgets beside this controller; null in a scene without them.
  BattleHUD* hud() const;

  // The record of the super fire in use: the armed bonus, else the chosen one.
  const SuperFireData& CurrentSuperFireInfo();
  void SetCurrentSuperFireInfo(const SuperFireData& info) { currentSuperFireInfo_ = info; }

  void LoadPlayerData();
  void SetPlayerData();

 private:
  void StartLevel();
  // The HUD's part of the sub-level flow (GameUIHud.cpp).
  void WriteHudTexts();
  void RefreshHudForSubLevel();
  void MarkSubLevelDone(int subLevel);
  void ShowScore(int bigLevelScore, int bestScore);
  void AdvanceTrial();
  void ChargeSuperFire();
  void ResetHudLevelBar();
  void ShowSuperFireReady(bool on);
  void ShowSuperFireButton();
  void ListenToHudEvents(bool listen);
  void OnResetSuperFireVideoRewarded(std::optional<AdPlacement> placement);
  void OnResetSuperFireVideoEnded();
  void OnResetSuperFireVideoFailed(std::optional<AdError> error);
  void OnTrialCannonVideoRewarded(std::optional<AdPlacement> placement);
  void OnTrialCannonVideoEnded();
  void OnTrialCannonVideoFailed(std::optional<AdError> error);
  void UpdateDying(float deltaTime);
  bool SettledWithObstaclesLeft() const;
  void StopListening();

  std::optional<SuperFireData> currentSuperFireInfo_;
  bool listening_ = false;
  // Survives the reload of BackToMainWithMessage; the next controller shows it when it starts.
  static inline std::optional<std::string> pendingMenuMessage_;
};

}  // namespace qx
