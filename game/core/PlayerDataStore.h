#pragma once
// Loads and saves the player's progress in the device settings: every field of PlayerData and the run
// values GameConfig keeps for it (IsNewUser, RegisterTime and the used lists of the level-library pools).
//
// Stored values come from outside. A missing key gives the new-player default. A damaged value (a value
// of another type, JSON, Base64, a binary map or a date that cannot be read) gives that value's default
// and one warning line naming the key; every other value still loads. Stored ids that pick catalogue rows
// or resources are checked against the catalogues: an unknown or not-owned id falls back to its default,
// unknown list entries are dropped, each with one line naming the key, so nothing a stored value names is
// ever loaded from outside assets/. The guide map keeps only each step's id and state from storage; the
// steps themselves come from the catalogue.
//
// Load does not recompute the red dots (UpdateUnlockInfo); the caller does that next. Main thread only.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "game/core/PlayerData.h"

namespace qx {

class SettingsStore;

class PlayerDataStore {
 public:
  // The local wall-clock time; IsNewUser compares calendar days of it.
  using Clock = std::function<std::chrono::local_seconds()>;
  static std::chrono::local_seconds LocalNow();

  explicit PlayerDataStore(SettingsStore& store, Clock clock = LocalNow);

  // Reads every key into `data` and sets GameConfig::IsNewUser, GameConfig::RegisterTime and the level
  // library pools (free lists rebuilt from the stored used lists).
  void Load(PlayerData& data);
  // Writes every key, then saves the store in one transaction: after a crash the file holds either all
  // of the old or all of the new values. A failed save is logged once (until a save succeeds again) and
  // its values stay queued for the next save.
  Status Save(const PlayerData& data);

  // The store installed as SettingsStore::Current(); without one, Load gives the defaults and Save does
  // nothing. GameUI's LoadPlayerData and SetPlayerData forward here.
  static void LoadCurrent(PlayerData& data);
  static void SaveCurrent(const PlayerData& data);

  // "PPKey_RegisterTime" as text: "YYYY-MM-DD HH:MM:SS", local time.
  static std::string FormatDateTime(std::chrono::local_seconds time);
  // None for text that is not exactly that form or names no real date and time.
  static std::optional<std::chrono::local_seconds> ParseDateTime(std::string_view text);

 private:
  SettingsStore& store_;
  Clock clock_;
};

}  // namespace qx
