/*
 * Carries out the shared helpers, chiefly the two advert requests. Each request first looks at the
 * GameConfig switches, then at the platform services, and ends in a callback, a message box or a
 * shown advert. The log sink and the diamond account are kept in function statics that start empty
 * and are filled by their setters; until then logging does nothing and the balance counts as 0.
 */
#include "game/core/GameUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "engine/core/Tags.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Screen.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"
#include "game/core/MessageBoxData.h"
#include "game/core/SdkManager.h"
#include "game/core/SecondaryAnalytics.h"

namespace qx {
namespace {

// Serves as both the threshold and the charge, so a purchase cannot take the balance below zero:
// 100 diamonds leave 0, and 99 are refused.
constexpr int kVideoPriceInDiamonds = 100;

// The bit of a layer index; 0 for a layer the table does not have (-1).
uint32_t BitOf(int layer) { return layer < 0 ? 0u : 1u << layer; }

GameUtils::LogSink& Sink() {
  static GameUtils::LogSink sink;
  return sink;
}

GameUtils::DiamondAccount& Account() {
  static GameUtils::DiamondAccount account;
  return account;
}

void ShowLoading(bool show) { EventMessenger::Broadcast<bool>(GameConst::EventShowLoading, show); }

void ShowMessage(std::string text) {
  EventMessenger::Broadcast<bool, MessageBoxData>(GameConst::EventShowMessageBox, true,
                                                  MessageBoxData{std::move(text)});
}

// With adverts off a video is bought with diamonds.
void PayForVideoWithDiamonds(const RewardedCallback& onRewarded, const FailedCallback& onFailed) {
  const GameUtils::DiamondAccount& account = Account();
  const int diamonds = account.diamond ? account.diamond() : 0;
  if (diamonds < kVideoPriceInDiamonds) {
    ShowMessage(GameConst::TextDiamondInsufficient());
    onFailed(std::nullopt);
    return;
  }
  // Charged before the reward runs, so a reward that reads the balance sees it already reduced.
  if (account.addDiamond) account.addDiamond(-kVideoPriceInDiamonds);
  onRewarded(std::nullopt);
}

}  // namespace

void GameUtils::Log(std::string_view message) {
  if (Sink()) Sink()(message, false);
}

void GameUtils::LogError(std::string_view message) {
  if (Sink()) Sink()(message, true);
}

void GameUtils::SetLogSinkForTests(LogSink sink) { Sink() = std::move(sink); }

int GameUtils::ObjectsLayer() { return LayerMask::NameToLayer("Objects"); }

uint32_t GameUtils::ObjectsMask() { return BitOf(ObjectsLayer()); }

int GameUtils::UILayer() { return LayerMask::NameToLayer("UI"); }

int GameUtils::TileLayer() { return LayerMask::NameToLayer("Tile"); }
uint32_t GameUtils::TileMask() { return BitOf(TileLayer()); }
// A missing layer adds no bit. With "Default" at index 0 and "Tile" at 8 the mask would be 257.
uint32_t GameUtils::TileAndDefaultMask() { return TileMask() | BitOf(LayerMask::NameToLayer("Default")); }
int GameUtils::GhostLayer() { return LayerMask::NameToLayer("Ghost"); }
uint32_t GameUtils::GhostMask() { return BitOf(GhostLayer()); }

void GameUtils::SetLayer(Object& object, int layer, bool recursive) {
  object.SetLayer(layer);
  if (!recursive) return;
  for (Transform* child : object.transform().children()) SetLayer(child->object(), layer, true);
}

// The tolerance is a millionth of the larger magnitude, but at least about 9.5e-7, so near 100 it
// is 0.0001 and near zero it does not vanish. The negated comparison makes NaN unequal to
// everything, itself included.
bool GameUtils::ApproximatelyEqual(const glm::vec3& a, const glm::vec3& b) {
  constexpr float kEpsilon = std::numeric_limits<float>::epsilon();
  for (int i = 0; i < 3; ++i) {
    const float tolerance = std::max(1e-6f * std::max(std::abs(a[i]), std::abs(b[i])), kEpsilon * 8.0f);
    if (!(std::abs(b[i] - a[i]) < tolerance)) return false;
  }
  return true;
}

bool GameUtils::IsInvalidVector(const glm::vec3& v) {
  return !std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z);
}

float GameUtils::AdaptFieldOfView(float fov) {
  constexpr float kDegreesToRadians = 0.017453292f;
  constexpr float kRadiansToDegrees = 57.29578f;
  const float ratio = static_cast<float>(Screen::height()) / static_cast<float>(Screen::width());
  if (ratio < 1.0f) return fov;
  // The given angle becomes the horizontal one, and the vertical one grows to match: at a ratio of
  // 2, 60 degrees becomes about 98.2. A ratio of 1 leaves the angle as it was.
  return 2.0f * std::atan(ratio * std::tan(fov * kDegreesToRadians / 2.0f)) * kRadiansToDegrees;
}

void GameUtils::SetActive(Transform& transform, bool active) { transform.object().SetActive(active); }

Transform* GameUtils::FindChildRecursive(Transform& root, std::string_view name) {
  if (root.object().name() == name) return &root;
  for (Transform* child : root.children()) {
    if (Transform* found = FindChildRecursive(*child, name)) return found;
  }
  return nullptr;
}

void GameUtils::SetDiamondAccount(DiamondAccount account) { Account() = std::move(account); }

void GameUtils::ShowRewardedVideo(RewardedCallback onRewarded, ClosedCallback onClosed,
                                  FailedCallback onFailed, std::string_view tag, std::string_view level,
                                  std::string_view levelObjectName) {
  auto request = std::make_shared<RewardedVideoRequest>(std::string(tag), std::move(onRewarded),
                                                        std::move(onClosed), std::move(onFailed));
  // Tested before NoAdsMode, so with both on the reward is free: no advert, no diamonds and no
  // analytics event.
  if (GameConfig::TestMode) {
    request->onRewarded(std::nullopt);
    return;
  }
  if (GameConfig::NoAdsMode) {
    PayForVideoWithDiamonds(request->onRewarded, request->onFailed);
    return;
  }
  SecondaryAnalytics::LogEvent("RewardedVideo", request->tag);
  SecondaryAnalytics::LogEvent(request->tag);
  ShowLoading(true);

  PlatformServices& services = PlatformServices::Current();
  // This exit and the next take the loading sign down again and tell the player by message box; no
  // callback runs, so a caller must not wait for one.
  if (!services.reachability().IsReachable()) {
    ShowLoading(false);
    ShowMessage(GameConst::TextVideoFailedNetwork());
    return;
  }
  if (!services.adverts().IsRewardedVideoAvailable()) {
    ShowLoading(false);
    ShowMessage(GameConst::TextNoVideo());
    return;
  }
  // Subscribed before the video is shown, so that an outcome reported during the show call is not
  // missed.
  request->Subscribe();
  services.adverts().ShowRewardedVideo();
  LogEvent("RewardedVideo",
           {"tag", request->tag, "level", std::string(level), "prefabName", std::string(levelObjectName)});
}

void GameUtils::ShowInterstitial(std::function<void()> onDone, std::string_view tag, std::string_view level) {
  // Takes over onDone, which then leaves by one of two ways: stored in the SDK manager while an
  // interstitial shows, or run at the end of this function.
  InterstitialRequest request{std::move(onDone)};
  if (!GameConfig::TestMode && !GameConfig::NoAdsMode && GameConfig::InterstitialEnabled) {
    ShowLoading(true);
    SdkManager& sdk = SdkManager::Instance();
    // A continuation left by an earlier request that never ended is dropped, not run for this one.
    sdk.OnInterstitialClosedAction = nullptr;
    AdvertService& adverts = PlatformServices::Current().adverts();
    if (adverts.IsInterstitialReady()) {
      // Stored before the show call, so a close reported at once finds it. The request has been
      // moved from here on, which is why this branch must return and not reach the last line.
      sdk.OnInterstitialClosedAction = [request = std::move(request)] { request.OnClosed(); };
      adverts.ShowInterstitial();
      LogEvent("Interstitial", {"tag", std::string(tag), "level", std::string(level)});
      return;
    }
    ShowLoading(false);
  }
  // Reached in test mode, with adverts or interstitials off, and when none is ready; onDone then
  // runs before this function returns.
  request.OnClosed();
}

void GameUtils::LogEvent(std::string_view eventName, const std::vector<std::string>& keyValues) {
  if (GameConfig::NoAdsMode) return;
  AnalyticsService& analytics = PlatformServices::Current().analytics();
  if (keyValues.empty()) {
    analytics.LogEvent(eventName);
    return;
  }
  // The map is shared by all calls, so without this an earlier event's keys would be sent with
  // this one.
  eventParams.clear();
  for (size_t i = 0; i < keyValues.size(); i += 2) {
    // The keys "tag", "a", "level" give tag = "a" and an empty level. When a key is repeated, the
    // later value wins.
    eventParams[keyValues[i]] = i + 1 < keyValues.size() ? keyValues[i + 1] : std::string();
  }
  analytics.LogEvent(eventName, eventParams);
}

}  // namespace qx
