#include "game/core/GameSession.h"

#include "engine/platform/PlatformServices.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/GameConfig.h"
#include "game/core/GameUtils.h"
#include "game/core/SdkManager.h"

namespace qx {

Result<std::unique_ptr<GameSession>> GameSession::Start(const std::optional<std::filesystem::path>& dataDir) {
  auto paths = Paths::Prepare(dataDir);
  if (!paths) return MakeError(paths.error());
  auto session = std::unique_ptr<GameSession>(new GameSession());
  session->paths_ = paths.value();
  GameUtils::SetDataFolder(session->paths_.dataDir);

  auto store = SettingsStore::Open(session->paths_.SettingsFile());
  if (!store) return MakeError(store.error());
  session->store_ = std::move(store.value());
  SettingsStore::SetCurrent(session->store_.get());

  session->config_ = AppConfig::LoadOrDefaults(session->paths_.configFile);
  GameConfig::NoAdsMode = session->config_.noAdsMode;
  GameConfig::InterstitialEnabled = session->config_.interstitialEnabled;
  SdkManager::Instance().Configure(session->config_);

  PlatformServicesSettings services;
  services.logDirectory = session->paths_.stateDir;
  services.allowedUrls = {session->config_.privacyDocUrl};
  session->services_ = std::make_unique<PlatformServices>(services);
  PlatformServices::Install(session->services_.get());
  return session;
}

GameSession::~GameSession() {
  if (services_ && &PlatformServices::Current() == services_.get()) PlatformServices::Install(nullptr);
  if (store_) {
    (void)store_->Save();
    if (SettingsStore::Current() == store_.get()) SettingsStore::SetCurrent(nullptr);
  }
}

}  // namespace qx
