#pragma once
// Where the game keeps its files. By the XDG base directory rules: the settings store in
// $XDG_DATA_HOME/qx (~/.local/share/qx), logs and analytics in $XDG_STATE_HOME/qx (~/.local/state/qx),
// the optional config file at $XDG_CONFIG_HOME/qx/config.json (~/.config/qx/config.json). An override
// folder (--data-dir) holds all three, so a test or a second player never touches the real ones.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace qx {

struct Paths {
  std::filesystem::path dataDir;
  std::filesystem::path stateDir;
  std::filesystem::path configFile;  // may not exist; nothing creates it

  std::filesystem::path SettingsFile() const { return dataDir / "settings.db"; }
  std::filesystem::path AnalyticsFile() const { return stateDir / "analytics.jsonl"; }
  std::filesystem::path LogFile() const { return stateDir / "qx.log"; }

  // Reads one environment variable; empty when it is unset.
  using Environment = std::function<std::optional<std::string>(std::string_view name)>;
  static Environment ProcessEnvironment();

  // Works out the folders without touching them; fails only when there is no home folder to start from.
  static Result<Paths> Locate(const std::optional<std::filesystem::path>& overrideDir,
                              const Environment& environment = ProcessEnvironment());
  // Works out the folders and makes the missing ones with mode 0700. The game's own qx folders are also
  // narrowed to 0700 when they exist with wider rights; an override folder keeps the rights it has.
  static Result<Paths> Prepare(const std::optional<std::filesystem::path>& overrideDir,
                               const Environment& environment = ProcessEnvironment());
};

}  // namespace qx
