#pragma once
// What one run of the game owns outside the engine: the data folders, the device settings store, the
// configuration and the platform services. Made before the engine starts and kept until it has stopped,
// so the engine's last frame can still save.

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Result.h"
#include "engine/platform/AppConfig.h"
#include "engine/platform/Paths.h"

namespace qx {

class SettingsStore;
class PlatformServices;

class GameSession {
 public:
  // Prepares the folders (the override folder when given), opens the settings store, reads the config file
  // and installs the platform services. A data folder or store that cannot be written gives settings in
  // memory only, said once in the log. Fails only when no folder can even be named (no home folder).
  static Result<std::unique_ptr<GameSession>> Start(const std::optional<std::filesystem::path>& dataDir);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  const Paths& paths() const { return paths_; }
  const AppConfig& config() const { return config_; }

 private:
  GameSession() = default;

  Paths paths_;
  AppConfig config_;
  std::unique_ptr<SettingsStore> store_;
  std::unique_ptr<PlatformServices> services_;
};

}  // namespace qx
