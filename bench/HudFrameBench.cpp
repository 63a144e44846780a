// What the battle HUD costs a headless frame: the shipped battle scene under fire (a shot every 15
// frames at the busiest sub-level of the level data), once with the fire control alone and once with the
// whole HUD up (level bar with the boss label and the next level's glow, score, super-fire button with
// its glow and video badge, the trial guide, shell icons), in alternating blocks of frames so both see
// the same battle. Prints the ratio of
// the two frame times; the HUD should add no more than 10 % to a battle frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "bench/BusySubLevel.h"
#include "engine/app/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/ui/BattleHUD.h"
#include "game/ui/GameUI.h"
#include "game/ui/PanelTexts.h"

namespace qx {
namespace {

constexpr int kBlockFrames = 30;

// The battle with its fire control only: every other widget of the HUD panel hidden.
void ShowFireControlOnly(GameUI& ui, bool others) {
  Object* panel = ui.hudPanel.Get();
  if (!panel) return;
  panel->SetActive(true);
  for (Transform* child : panel->transform().children()) {
    if (child->object().name() != "PlayCtrlPanel") child->object().SetActive(others);
  }
}

// The most of the HUD a player can see at once: a boss sub-level with the super fire on and the free
// trial offered (the trial button and its counter take the guide's place later; the lock takes the
// glow's), every shell icon shown.
void ShowWholeHud(GameUI& ui) {
  ShowFireControlOnly(ui, true);
  BattleHUD* hud = ui.hud();
  if (!hud) return;
  ShowObject(hud->NextLevelEffect, true);
  ShowObject(hud->EffectSuperFire, true);
  ShowObject(hud->ImgResetSuperFireVideo, true);
  ShowObject(hud->TrialCannonGuidePanel, true);
  ShowObject(hud->TextBossLevel, true);
}

void BM_HudFrameAgainstBattleFrame(benchmark::State& state) {
  EngineOptions options;
  options.dataDir = std::filesystem::temp_directory_path() / "qx-hud-frame-bench";
  Engine engine(options);
  if (!engine.LoadProjectSettings() || !engine.LoadScene("Main")) {
    state.SkipWithError(("the battle scene does not load: " + engine.lastLoadError()).c_str());
    return;
  }
  engine.Step(1.0f / 60.0f);
  GameUI& ui = *GameUI::Instance;
  BusySubLevel busy;
  if (!busy.Begin()) {
    state.SkipWithError("the busy sub-level does not build");
    return;
  }
  int frame = 0;
  auto play = [&] {
    busy.Shoot(frame);
    engine.Step(1.0f / 60.0f);
    ++frame;
  };
  using Clock = std::chrono::steady_clock;
  auto block = [&](bool hudUp) {
    if (hudUp) {
      ShowWholeHud(ui);
    } else {
      ShowFireControlOnly(ui, false);
    }
    const auto start = Clock::now();
    for (int i = 0; i < kBlockFrames; ++i) play();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  for (int warmUp = 0; warmUp < 120; ++warmUp) play();
  double battleMs = 0.0;
  double hudMs = 0.0;
  for (auto _ : state) {
    busy.RebuildWhenSpent(state);
    battleMs += block(false);
    hudMs += block(true);
  }
  const double frames = static_cast<double>(state.iterations()) * kBlockFrames;
  const double ratio = battleMs > 0.0 ? hudMs / battleMs : 0.0;
  state.counters["battleFrameMs"] = battleMs / frames;
  state.counters["hudFrameMs"] = hudMs / frames;
  state.counters["ratio"] = ratio;
  std::printf("HUD frame / battle frame: %.3f (%.3f ms against %.3f ms; target at most 1.10)\n", ratio,
              hudMs / frames, battleMs / frames);
}

BENCHMARK(BM_HudFrameAgainstBattleFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
}  // namespace qx
