// The player's data comes back from the device settings, which anything may have written. The input is
// split at NUL bytes into stored values for the keys below (the binary maps as their raw bytes, or as
// stored text after a leading '='). Loading must never crash, must keep its promises (lists without
// repeats and with only catalogue ids, owned choices, the never-empty lists filled), and what it loaded
// must save and load again unchanged.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/GameConfig.h"
#include "game/core/PlayerDataStore.h"

namespace {

using namespace std::chrono;

// The position in this array decides which piece of the input a key receives, so reordering or
// inserting keys changes what existing corpus files mean.
constexpr std::string_view kTextKeys[] = {
    "UnlockedAvatarIds",  "UnlockedSceneIds",    "UnlockedSuperFireIds",  "RedDotAvatarIds",
    "RedDotSceneIds",     "RedDotSuperFireIds",  "RedDotCollectionIds",   "NewUnlockIds",
    "NewUnlockAvatarIds", "CurrentAvatarId",     "CurrentSceneName",      "CurrentSuperFireId",
    "PPKey_GuideInfoDic", "SubLevelUsedLibrary", "BossLevelUserdLibrary", "PPKey_RegisterTime",
};
constexpr std::string_view kBinaryKeys[] = {"PrefabBreakTimes", "CollectionRewardedTimes"};
constexpr std::string_view kLevelKey = "CurrentLevel";

// Aborts instead of using assert, so the checks also hold in builds with NDEBUG, and the fuzzer
// sees a failure as a crash.
void Check(bool holds) {
  if (!holds) std::abort();
}

// Fails on an empty list where one is not allowed, on a repeated id (the second insert reports
// false) and on an id missing from `known`.
void CheckList(const std::vector<std::string>& list, const std::vector<std::string>& known, bool neverEmpty) {
  Check(!neverEmpty || !list.empty());
  std::set<std::string> seen;
  for (const std::string& id : list) {
    Check(seen.insert(id).second);
    Check(std::find(known.begin(), known.end(), id) != known.end());
  }
}

bool Owns(const std::vector<std::string>& owned, const std::string& id) {
  return std::find(owned.begin(), owned.end(), id) != owned.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A static initialiser, so the log level is set once per process and not for every input.
  static const bool quiet = [] {
    qx::Log::SetStderrLevel(qx::LogLevel::Error);
    return true;
  }();
  (void)quiet;
  // A fresh store for each input keeps one run's values out of the next.
  std::unique_ptr<qx::SettingsStore> store = qx::SettingsStore::OpenInMemory("fuzz");
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t start = 0;
  // The test is <=, so an empty input still stores one empty value and a trailing NUL yields a
  // last empty piece. Keys the pieces do not reach stay unset, which exercises loading with
  // missing values.
  for (size_t piece = 0; start <= input.size(); ++piece) {
    // Without a further NUL, find gives npos and min turns it into the end of the input.
    const size_t end = std::min(input.find('\0', start), input.size());
    const std::string_view value = input.substr(start, end - start);
    start = end + 1;
    const size_t keyCount = std::size(kTextKeys) + std::size(kBinaryKeys) + 1;
    // There are 16 text keys, 2 binary keys and the level, 19 slots: pieces 0 to 15 are text, 16
    // and 17 binary, 18 the level, and piece 19 wraps round to overwrite the first key.
    const size_t slot = piece % keyCount;
    if (slot < std::size(kTextKeys)) {
      store->SetString(kTextKeys[slot], value);
    } else if (slot < std::size(kTextKeys) + std::size(kBinaryKeys)) {
      const std::string_view key = kBinaryKeys[slot - std::size(kTextKeys)];
      // Raw bytes can hold no zero, since NUL splits the input, and always arrive as well-formed
      // Base64. The '=' form gets past both limits.
      if (!value.empty() && value.front() == '=') {
        store->SetString(key, value.substr(1));
      } else {
        store->SetString(
            key, qx::Base64Encode(std::span(reinterpret_cast<const uint8_t*>(value.data()), value.size())));
      }
    } else {
      int level = 0;
      const auto [stop, problem] = std::from_chars(value.data(), value.data() + value.size(), level);
      // Only a piece that is a number from end to end is stored as an integer. "12x", an empty
      // piece or a number too large for int goes in as a string, so loading also meets the wrong
      // type under this key.
      if (problem == std::errc() && stop == value.data() + value.size()) {
        store->SetInt(kLevelKey, level);
      } else {
        store->SetString(kLevelKey, value);
      }
    }
  }

  // A fixed time, so an input behaves the same on every replay and both loads see the same "now".
  const auto clock = [] { return local_days{year{2026} / 12 / 31} + hours{12}; };
  qx::PlayerDataStore players(*store, clock);
  qx::PlayerData loaded;
  players.Load(loaded);

  std::vector<std::string> sceneIds;
  for (const qx::SceneData& scene : qx::GameConfig::Scenes) sceneIds.push_back(scene.Id);
  // New unlocks may be of any of the three kinds, so their list is checked against the three
  // catalogues joined.
  std::vector<std::string> anyItem = qx::GameConfig::CannonIds;
  anyItem.insert(anyItem.end(), sceneIds.begin(), sceneIds.end());
  anyItem.insert(anyItem.end(), qx::GameConfig::SuperFireIds.begin(), qx::GameConfig::SuperFireIds.end());
  CheckList(loaded.UnlockedAvatarIds, qx::GameConfig::CannonIds, true);
  CheckList(loaded.UnlockedSceneIds, sceneIds, true);
  CheckList(loaded.UnlockedSuperFireIds, qx::GameConfig::SuperFireIds, true);
  CheckList(loaded.RedDotAvatarIds, qx::GameConfig::CannonIds, true);
  CheckList(loaded.RedDotSceneIds, sceneIds, true);
  CheckList(loaded.RedDotSuperFireIds, qx::GameConfig::SuperFireIds, true);
  // Nothing is known here, so a single entry would fail: this list has to load empty.
  CheckList(loaded.RedDotCollectionIds, {}, false);
  CheckList(loaded.NewUnlockIds, anyItem, true);
  CheckList(loaded.NewUnlockAvatarIds, qx::GameConfig::CannonIds, true);
  // The current choice must be owned or be the default; the default passes even when the owned
  // list lacks it. Scenes and super fires follow the same rule.
  Check(Owns(loaded.UnlockedAvatarIds, loaded.CurrentAvatarId) ||
        loaded.CurrentAvatarId == qx::GameConfig::DefaultCannonId);
  Check(Owns(loaded.UnlockedSceneIds, loaded.CurrentSceneName) ||
        loaded.CurrentSceneName == qx::GameConfig::DefaultSceneId);
  Check(Owns(loaded.UnlockedSuperFireIds, loaded.CurrentSuperFireId) ||
        loaded.CurrentSuperFireId == qx::GameConfig::DefaultSuperFireId);
  Check(loaded.currentLevel >= 1);
  // One entry per guide step, however many the stored text had.
  Check(loaded.GuideInfoDic.size() == qx::GameConfig::GuideSteps.size());

  // These values live in GameConfig's static state, outside PlayerData, so comparing the two
  // PlayerData objects would not cover them. They are copied before the save, to be held against
  // what the second load leaves there.
  const bool wasNew = qx::GameConfig::IsNewUser;
  const local_seconds registered = qx::GameConfig::RegisterTime;
  const std::vector<std::vector<int>> used = qx::GameConfig::SubLevelUsedLibrary();
  const std::vector<int> bossUsed = qx::GameConfig::BossLevelLibrary.Used();
  Check(static_cast<bool>(players.Save(loaded)));
  qx::PlayerData again;
  // Loads into a new object, so nothing can match merely by being left over from the first load.
  players.Load(again);
  Check(again == loaded);
  Check(qx::GameConfig::IsNewUser == wasNew);
  Check(qx::GameConfig::RegisterTime == registered);
  Check(qx::GameConfig::SubLevelUsedLibrary() == used);
  Check(qx::GameConfig::BossLevelLibrary.Used() == bossUsed);
  return 0;
}
