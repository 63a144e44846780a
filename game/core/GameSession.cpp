/*
 * Brings up what a run needs in a fixed order: folders, settings store, configuration, then
 * platform services. The store and the services are also published through global pointers that do
 * not own them, so the session must outlive their users. The destructor withdraws the services
 * first, then saves and withdraws the store.
 */
#include "game/core/GameSession.h"

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/GameConfig.h"
#include "game/core/GameUtils.h"
#include "game/core/SdkManager.h"

namespace qx {

Result<std::unique_ptr<GameSession>> GameSession::Start(const std::optional<std::filesystem::path>& dataDir) {
  auto session = std::unique_ptr<GameSession>(new GameSession());
  auto paths = Paths::Prepare(dataDir);
  // Remembered because both the save folder and the service logs depend on it further down.
  const bool foldersMade = paths.ok();
  if (paths) {
    session->paths_ = paths.value();
    auto store = SettingsStore::Open(session->paths_.SettingsFile());
    if (!store) return MakeError(store.error());
    session->store_ = std::move(store.value());
  } else {
    // A data folder that cannot be made or written still lets the game be played; nothing is kept.
    auto located = Paths::Locate(dataDir);
    if (!located) return MakeError(paths.error());
    session->paths_ = located.value();
    Log::Warning(paths.error() +
                 "; playing with fresh settings, and progress will not be kept after this run");
    session->store_ = SettingsStore::OpenInMemory(paths.error());
  }
  SettingsStore::SetCurrent(session->store_.get());
  // Skipped without folders: the save directory then stays unset, and SaveTextFile returns an
  // error instead of writing.
  if (foldersMade) GameUtils::SetDataFolder(session->paths_.dataDir);

  session->config_ = AppConfig::LoadOrDefaults(session->paths_.configFile);
  GameConfig::NoAdsMode = session->config_.noAdsMode;
  GameConfig::InterstitialEnabled = session->config_.interstitialEnabled;
  SdkManager::Instance().Configure(session->config_);

  PlatformServicesSettings services;
  // Without the folders the service logs are not kept either; the warning above has said why.
  if (foldersMade) services.logDirectory = session->paths_.stateDir;
  services.allowedUrls = {session->config_.privacyDocUrl};
  session->services_ = std::make_unique<PlatformServices>(services);
  PlatformServices::Install(session->services_.get());
  return session;
}

GameSession::~GameSession() {
  // Either member is null when Start gave up early. The comparison leaves services installed by
  // someone else in place.
  if (services_ && &PlatformServices::Current() == services_.get()) PlatformServices::Install(nullptr);
  if (store_) {
    (void)store_->SaveAtSavePoint();
    if (SettingsStore::Current() == store_.get()) SettingsStore::SetCurrent(nullptr);
  }
}

}  // namespace qx
