#include "game/core/GameLoader.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformServices.h"
#include "game/core/GameConfig.h"
#include "game/core/SdkManager.h"

namespace qx {

QX_REGISTER_COMPONENT(GameLoader) {
  type.Field("InitObjects", &GameLoader::InitObjects).Field("delayObjects", &GameLoader::delayObjects);
}

void GameLoader::Awake() {
  Instance = this;
  std::function<void()> createInitObjects;
  if (InitObjects) createInitObjects = [this] { CreateAll(*InitObjects); };
  SdkManager::Instance().InitSdks(createInitObjects);
  CreateAll(delayObjects);
}

void GameLoader::Start() { SdkManager::Instance().InitAttribution(); }

void GameLoader::Update() { SdkManager::Instance().Update(Time::realtimeSinceStartup()); }

void GameLoader::OnApplicationPause(bool paused) {
  // The network hears each change twice, here and from the manager, as it always has.
  if (!GameConfig::NoAdsMode) PlatformServices::Current().adverts().NotifyPause(paused);
  SdkManager::Instance().OnPauseChanged(paused);
}

void GameLoader::OnApplicationQuit() { SdkManager::Instance().OnSessionEnd(); }

GameLoader::~GameLoader() {
  if (Instance == this) Instance = nullptr;
}

void GameLoader::CreateAll(const std::vector<std::shared_ptr<Template>>& templates) {
  for (const auto& source : templates) {
    if (!source) continue;
    auto created = Instantiate(object().scene(), *source);
    // A template that fails to build is named in the log and the start-up goes on without it.
    if (!created) Log::Error("GameLoader: " + created.error());
  }
}

}  // namespace qx
