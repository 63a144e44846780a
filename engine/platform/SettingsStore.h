#pragma once
// The device settings: int, float and text values under text keys, kept in one SQLite file. Reads and
// writes go to an in-memory copy; Save writes the changes since the last Save in one transaction, durable
// once it returns (the file survives a crash or power cut at any point with either the old or the new
// values). A file that is not a sound store when it is opened is renamed aside, kept for inspection, and
// the store starts empty. Main thread only.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace qx {

class SettingsStore {
 public:
  // Opens the file, creating it when missing. Fails only when no store can be had at all (the folder is
  // not writable, the file is held by another program).
  static Result<std::unique_ptr<SettingsStore>> Open(const std::filesystem::path& file);
  // Saves what is still unsaved; a failure is logged.
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  // A key that holds a value of another type reads as the default, like a missing one.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // On an error nothing of this Save reached the file and the changes stay queued for the next one.
  Status Save();

  const std::filesystem::path& File() const;

  // SQLite's full integrity check of a store file, for tools and tests; the file is not changed.
  static Status CheckIntegrity(const std::filesystem::path& file);

  // The store the game reads and writes, installed by whoever opened it (the app runner, a test fixture).
  // Null when none is installed; a store that is destroyed uninstalls itself.
  static SettingsStore* Current();
  static void SetCurrent(SettingsStore* store);

 private:
  struct Impl;
  explicit SettingsStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace qx
