// A save of the whole player data (every key, the lists as long as the catalogues make them, a clear
// count for every level) into the settings file, committed to disk; and the load that each scene load
// runs. Both should stay well under 5 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/SettingsStore.h"
#include "game/core/GameConfig.h"
#include "game/core/PlayerDataStore.h"

namespace {

qx::PlayerData FullPlayerData() {
  qx::PlayerData data;
  data.currentLevel = 640;
  data.Diamond = 123456;
  data.UnlockedAvatarIds = data.RedDotAvatarIds = data.NewUnlockAvatarIds = qx::GameConfig::CannonIds;
  data.UnlockedSceneIds = data.RedDotSceneIds = qx::GameConfig::SceneIds;
  data.UnlockedSuperFireIds = data.RedDotSuperFireIds = qx::GameConfig::SuperFireIds;
  data.NewUnlockIds = qx::GameConfig::CannonIds;
  data.NewUnlockIds.insert(data.NewUnlockIds.end(), qx::GameConfig::SceneIds.begin(),
                           qx::GameConfig::SceneIds.end());
  data.NewUnlockIds.insert(data.NewUnlockIds.end(), qx::GameConfig::SuperFireIds.begin(),
                           qx::GameConfig::SuperFireIds.end());
  // The prefixes keep level and boss keys apart, so the two loops add 234 + 42 = 276 distinct
  // entries.
  for (int level = 0; level < 234; ++level)
    data.PrefabBreakTimesDic["Level_" + std::to_string(level) + "(Clone)"] = level;
  for (int boss = 0; boss < 42; ++boss)
    data.PrefabBreakTimesDic["Boss_" + std::to_string(boss) + "(Clone)"] = boss;
  data.CollectionRewardedIndexsDic = {{"Collection_1", {0, 1, 2}}, {"Collection_2", {0}}};
  data.GuideInfoDic = {
      {101, qx::GuideInfo{101, qx::GuideStateType::Finished, qx::GameConfig::GuideSteps[0]}}};
  return data;
}

// Fills every level-library pool's used list to its longest.
void UseManyLevels() {
  int next = 0;
  // Steps through [low, high) by sevens instead of drawing at random, so the sequence is
  // repeatable: for 0 and 10 it gives 0, 7, 4, 1, 8. The counter carries on from one pool to the
  // next. high must be above low, or the remainder divides by zero.
  auto random = [&](int low, int high) { return low + (next++ * 7) % (high - low); };
  // The pools live in GameConfig, not in the PlayerData, so these picks outlast the call, and a
  // benchmark that runs second starts from what the first left.
  for (qx::LevelLibraryPool& pool : qx::GameConfig::SubLevelLibraries) {
    for (int i = 0; i < pool.Range().Window * 2; ++i) pool.Pick(random);
  }
  for (int i = 0; i < qx::GameConfig::BossLevelRange.Window * 2; ++i)
    qx::GameConfig::BossLevelLibrary.Pick(random);
}

class StoreFile {
 public:
  StoreFile() {
    // mkdtemp writes the unique name over the X's in place, so it needs a mutable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "qx-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    store = std::move(qx::SettingsStore::Open(folder_ / "settings.db")).value();
  }
  ~StoreFile() {
    // Closes the store before its folder is removed; left to the member destructors, it would
    // close afterwards.
    store.reset();
    // The error_code overload reports a failed removal without throwing, which would end the
    // program from inside a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::unique_ptr<qx::SettingsStore> store;

 private:
  std::filesystem::path folder_;
};

void SetPlayerDataWithFullLists(benchmark::State& state) {
  StoreFile file;
  UseManyLevels();
  qx::PlayerData data = FullPlayerData();
  qx::PlayerDataStore players(*file.store);
  for (auto _ : state) {
    // Makes the data differ from the previous save, starting with 123457.
    ++data.Diamond;
    if (!players.Save(data)) state.SkipWithError("the save failed");
  }
}
BENCHMARK(SetPlayerDataWithFullLists)->Unit(benchmark::kMillisecond);

void LoadPlayerData(benchmark::State& state) {
  StoreFile file;
  UseManyLevels();
  qx::PlayerDataStore players(*file.store);
  if (!players.Save(FullPlayerData())) state.SkipWithError("the save failed");
  qx::PlayerData data;
  for (auto _ : state) {
    // Loads into the same object, so later passes also pay for replacing lists that are already
    // full.
    players.Load(data);
    benchmark::DoNotOptimize(data);
  }
}
BENCHMARK(LoadPlayerData)->Unit(benchmark::kMillisecond);

}  // namespace
