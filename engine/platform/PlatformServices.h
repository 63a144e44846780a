#pragma once
// The platform services of one run, owned together: adverts, analytics, attribution, social, haptics,
// the URL opener and network reachability. The engine installs its set; code without a set gets a
// fallback that records nothing to disk, so tests and tools never need one.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AdvertService.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/AttributionService.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/SocialService.h"
#include "engine/platform/UrlOpener.h"

namespace qx {

struct PlatformServicesSettings {
  // Where the stand-ins write their .jsonl records; empty writes nothing.
  std::filesystem::path logDirectory;
  // The only addresses the URL opener will open.
  std::vector<std::string> allowedUrls;
  JsonLinesLog::Clock clock;
};

class PlatformServices {
 public:
  explicit PlatformServices(const PlatformServicesSettings& settings = {});
  PlatformServices(const PlatformServices&) = delete;
  PlatformServices& operator=(const PlatformServices&) = delete;

  AdvertService& adverts() { return adverts_; }
  AnalyticsService& analytics() { return analytics_; }
  AttributionService& attribution() { return attribution_; }
  SocialService& social() { return social_; }
  HapticsBackend& haptics() { return *haptics_; }
  UrlOpener& urls() { return urls_; }
  NetworkReachability& reachability() { return reachability_; }

  void SetHapticsBackend(std::unique_ptr<HapticsBackend> backend);

  // The screen is kept from sleeping while the game runs; the window applies it.
  void SetKeepScreenAwake(bool keepAwake) { keepScreenAwake_ = keepAwake; }
  bool keepScreenAwake() const { return keepScreenAwake_; }

  // Called by the engine once per frame: the services' callbacks of this frame.
  void Pump();

  // The installed set, or the fallback.
  static PlatformServices& Current();
  // Returns the set installed before; nullptr goes back to the fallback.
  static PlatformServices* Install(PlatformServices* services);
  static bool IsInstalled();

 private:
  AdvertService adverts_;
  AnalyticsService analytics_;
  AttributionService attribution_;
  SocialService social_;
  std::unique_ptr<HapticsBackend> haptics_;
  UrlOpener urls_;
  NetworkReachability reachability_;
  bool keepScreenAwake_ = false;
};

}  // namespace qx
