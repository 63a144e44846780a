#pragma once
// Static front shared by the game: logging hooks, adverts, analytics, tag and layer constants.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/platform/JsonLinesLog.h"
#include "game/core/RewardedVideoRequest.h"

namespace qx {

struct GameUtils {
  // The game writes nothing to the log through these; tests may watch them through the sink.
  static void Log(std::string_view message);
  static void LogError(std::string_view message);

  using LogSink = std::function<void(std::string_view message, bool isError)>;
  // Test hook: every Log/LogError call reaches the sink when one is set.
  static void SetLogSinkForTests(LogSink sink);

  static constexpr std::string_view ObstaclesTag = "Obstacles";
  static constexpr std::string_view BallTag = "Ball";
  // Index of the layer "Objects", where everything built from level data goes; -1 while the layer
  // table has no such layer.
  static int ObjectsLayer();
  // The bit of ObjectsLayer, 0 while there is none.
  static uint32_t ObjectsMask();
  static int UILayer();
  // The object's layer; with recursive, every descendant's too, inactive ones included.
  static void SetLayer(Object& object, int layer, bool recursive);

  // The object's component of type T, added when it has none.
  template <class T>
  static T* GetOrAddComponent(Object& object) {
    if (T* found = object.GetComponent<T>()) return found;
    return object.AddComponent<T>();
  }

  // Equal component by component within the float tolerance (relative for large values).
  static bool ApproximatelyEqual(const glm::vec3& a, const glm::vec3& b);

  // Asks for a rewarded video; the outcome reaches the callbacks (or the message box). Every
  // callback may be empty. tag is a placement tag, level the current level as decimal text.
  static void ShowRewardedVideo(RewardedCallback onRewarded, ClosedCallback onClosed, FailedCallback onFailed,
                                std::string_view tag, std::string_view level,
                                std::string_view levelObjectName);
  // Shows an interstitial when one is ready; onDone runs once, at once when none is shown, else when
  // the interstitial's wait ends.
  static void ShowInterstitial(std::function<void()> onDone, std::string_view tag, std::string_view level);
  // keyValues holds key, value, key, value...; a trailing key without a value gets an empty one.
  static void LogEvent(std::string_view eventName, const std::vector<std::string>& keyValues = {});

  // Installed by the main UI controller: the player's diamonds, read and changed (negative spends).
  struct DiamondAccount {
    std::function<int()> diamond;
    std::function<void(int amount)> addDiamond;
  };
  static void SetDiamondAccount(DiamondAccount account);

  // True when x, y or z is NaN or infinite.
  static bool IsInvalidVector(const glm::vec3& v);
  // A vertical field of view (degrees) widened for a screen taller than wide, so the same width shows.
  static float AdaptFieldOfView(float fov);
  static void SetActive(Transform& transform, bool active);
  // root itself when its name matches, else the first match depth first in child order; null when none.
  static Transform* FindChildRecursive(Transform& root, std::string_view name);
  // GetOrAddComponent on the transform's object.
  template <class T>
  static T* GetOrAddComponent(Transform& transform);

  // The parameters of the last LogEvent with pairs; one map reused by every call.
  static inline ServiceParams eventParams;
};

}  // namespace qx

#include "engine/core/Transform.h"

namespace qx {
template <class T>
T* GameUtils::GetOrAddComponent(Transform& transform) {
  return GetOrAddComponent<T>(transform.object());
}
}  // namespace qx
