#pragma once
// The device settings: int, float and text values under text keys, kept in one SQLite file. Reads and
// writes go to an in-memory copy; Save writes the changes since the last Save in one transaction, durable
// once it returns (the file survives a crash or power cut at any point with either the old or the new
// values). At open a hot journal left by a crash is rolled back first; a file that then is not a sound
// store (damaged, or a settings table of another shape) is renamed aside, kept for inspection, and the
// store starts empty. A file that cannot be written (read-only, a folder, no rights in its folder) is
// left alone: the store starts empty and keeps its values in memory only, and says so once in the log.
// Main thread only.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace qx {

class SettingsStore {
 public:
  // Opens the file, creating it when missing. Fails only when a damaged file cannot be set aside; a file
  // that cannot be written gives a store in memory (see memoryOnlyReason).
  static Result<std::unique_ptr<SettingsStore>> Open(const std::filesystem::path& file);
  // A store without a file: values live until the process ends and Save keeps nothing. `reason` says why
  // (for the log and memoryOnlyReason); it is logged by Open, not here.
  static std::unique_ptr<SettingsStore> OpenInMemory(std::string reason);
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

  enum class ValueType { None, Int, Float, String };
  // None for a missing key.
  ValueType TypeOf(std::string_view key) const;
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // On an error nothing of this Save reached the file and the changes stay queued for the next one. A
  // store in memory has nothing to write and returns Ok.
  Status Save();
  // Save for the game's save points: the first failure after a good save is logged in one line, later
  // ones in a row are not, and the next save point tries again with everything still queued.
  Status SaveAtSavePoint();

  const std::filesystem::path& File() const;
  // Why the values are kept in memory only; empty for a store with a file.
  const std::string& memoryOnlyReason() const;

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
