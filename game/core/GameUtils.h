#pragma once
// Static front shared by the game: logging hooks, adverts, analytics, tag and layer constants.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Result.h"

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
  // The layers "Tile" and "Ghost" and their bits, as ObjectsLayer; nothing in the battle uses them.
  static int TileLayer();
  static uint32_t TileMask();
  static uint32_t TileAndDefaultMask();  // the bits of "Tile" and "Default"
  static int GhostLayer();
  static uint32_t GhostMask();
  // Unit directions of a ragdoll's bone links, by link name.
  static inline const std::map<std::string, glm::vec3, std::less<>> RagdollBoneDirections = {
      {"Chest_Head", {0, 1, 0}},
      {"Chest_Left_Upper_Arm", {-1, 0, 0}},
      {"Chest_Right_Upper_Arm", {1, 0, 0}},
      {"Right_Upper_Leg_Hips", {0, 1, 0}},
      {"Left_Upper_Leg_Hips", {0, 1, 0}},
      {"Hips_Chest", {0, -1, 0}},
      {"Right_Lower_Leg_Right_Foot", {0, -1, 0}},
      {"Left_Lower_Leg_Left_Foot", {0, -1, 0}}};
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

  // The `count` elements from `start`; a range past the end is cut at the end.
  template <class T>
  static std::vector<T> SliceToList(std::span<const T> array, size_t start, size_t count) {
    if (start >= array.size()) return {};
    const auto slice = array.subspan(start, std::min(count, array.size() - start));
    return std::vector<T>(slice.begin(), slice.end());
  }
  template <class T>
  static bool ArrayContains(std::span<const T> array, const T& value) {
    return std::find(array.begin(), array.end(), value) != array.end();
  }
  // First and last element: a list gives T's default when empty; a fixed array has at least one.
  template <class T>
  static T First(const std::vector<T>& list) {
    return list.empty() ? T{} : list.front();
  }
  template <class T>
  static T Last(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
  }
  template <class T, size_t N>
  static const T& First(const std::array<T, N>& array) {
    static_assert(N > 0, "First of an array needs an element");
    return array.front();
  }
  template <class T, size_t N>
  static const T& Last(const std::array<T, N>& array) {
    static_assert(N > 0, "Last of an array needs an element");
    return array.back();
  }
  // Each item under its string identifier (its `id`), a later item replacing an earlier one.
  template <class T>
  static void IndexById(const std::vector<T>& list, std::map<std::string, T>& map) {
    for (const T& item : list) map[std::string(item.id)] = item;
  }
  // Appends the map's values in the map's order, those the filter takes (all without a filter).
  template <class K, class V>
  static void CollectValues(const std::map<K, V>& map, std::vector<V>& list,
                            const std::function<bool(const V&)>& filter = {}) {
    for (const auto& [key, value] : map) {
      if (!filter || filter(value)) list.push_back(value);
    }
  }

  // JSON text of a value that nlohmann's JSON can write (game/core/GameUtilsJson.h defines these).
  template <class T>
  static std::string ToJson(const T& value);
  // The folder of the JSON save files: the data folder + "/Data/"; empty until the session sets it.
  static std::filesystem::path GetSaveDirectory();
  static void SetDataFolder(const std::filesystem::path& dataFolder);
  // Writes the value as JSON, UTF-8 and Base64, to the save folder + relativePath, whole or not at all.
  // The path stays inside the save folder: relative, no "..", no backslash.
  template <class T>
  static Status SaveJsonFile(std::string_view relativePath, const T& value);
  // The value of a save file (Base64 or plain JSON); T's default when the file is missing, and when it
  // cannot be read (one log line names the file).
  template <class T>
  static T LoadJsonFile(std::string_view relativePath);
  // A text resource (Resources path) read as JSON into T, or into a list of T.
  template <class T>
  static Result<T> LoadJsonResource(std::string_view resourcePath);
  template <class T>
  static Result<std::vector<T>> LoadJsonResourceArray(std::string_view resourcePath);

  // The non-template halves of the save-file helpers.
  static Status SaveTextFile(std::string_view relativePath, std::string_view text);
  static Result<std::optional<std::string>> LoadTextFile(std::string_view relativePath);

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
