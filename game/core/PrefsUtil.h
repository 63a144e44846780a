#pragma once
// Stores the kinds of value the device settings cannot hold (lists, objects) in one text setting each,
// in the store installed as SettingsStore::Current(). Setters return false when nothing was written
// (an empty list, no store, a value that cannot be encoded) and leave the stored value as it was; getters
// treat a missing key as no value and return an error naming the key for stored text they cannot read.
// The helper never saves the store to disk. Main thread only.

#include <charconv>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/BinaryMaps.h"
#include "engine/core/Result.h"

namespace qx {

struct PrefsUtil {
  // The strings joined with the separator; a string holding the separator reads back as several.
  static bool SetStringArray(std::string_view key, char separator, const std::vector<std::string>& values);
  static bool SetStringArray(std::string_view key, const std::vector<std::string>& values);
  // The stored text split at every newline; empty pieces are kept.
  static std::vector<std::string> GetStringArray(std::string_view key);

  // Numbers are written and read in the C locale ("1.5" everywhere), whatever the device's conventions.
  static bool SetIntArray(std::string_view key, const std::vector<int>& values);
  static Result<std::vector<int>> GetIntArray(std::string_view key);
  static bool SetFloatArray(std::string_view key, const std::vector<float>& values);
  static Result<std::vector<float>> GetFloatArray(std::string_view key);
  // "True" and "False"; read back in any letter case.
  static bool SetBoolArray(std::string_view key, const std::vector<bool>& values);
  static Result<std::vector<bool>> GetBoolArray(std::string_view key);

  // Compact JSON; maps with integer keys are written as objects whose member names are the keys as text.
  template <class T>
  static bool SetJson(std::string_view key, const T& value);
  // None for a missing key.
  template <class T>
  static Result<std::optional<T>> GetJson(std::string_view key);

  // Base64 of the fixed binary layout of engine/core/BinaryMaps.h.
  static bool SetBinary(std::string_view key, const StringIntMap& map);
  static bool SetBinary(std::string_view key, const StringIntListMap& map);
  // The default for a missing key; an error for text that is not one map of the requested kind.
  template <class T>
  static Result<T> GetBinary(std::string_view key, T defaultValue);

  static Result<std::vector<uint8_t>> ObjectToBytes(const StringIntMap& map);
  static Result<std::vector<uint8_t>> ObjectToBytes(const StringIntListMap& map);
  static Result<BinaryMap> BytesToObject(std::span<const uint8_t> bytes);
  template <class T>
  static Result<T> BytesToObject(std::span<const uint8_t> bytes);

 private:
  static bool WriteText(std::string_view key, std::string_view text);
  // None when the key is missing or no store is installed.
  static std::optional<std::string> ReadText(std::string_view key);
  static Result<std::optional<nlohmann::json>> ReadJson(std::string_view key);
  static Result<std::vector<uint8_t>> DecodeStoredBase64(std::string_view key, std::string_view text);
  static Error StoredError(std::string_view key, std::string_view problem);
};

// The JSON conversions behind SetJson and GetJson.
namespace prefs_json {

template <class T>
struct IsIntegerKeyMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsIntegerKeyMap<std::map<K, V, C, A>>
    : std::bool_constant<std::is_integral_v<K> && !std::is_same_v<K, bool>> {};

template <class K>
Result<K> ParseIntegerKey(const std::string& text) {
  K key{};
  const char* end = text.data() + text.size();
  auto [stop, problem] = std::from_chars(text.data(), end, key);
  if (text.empty() || problem != std::errc() || stop != end) {
    return MakeError("member name \"" + text + "\" is not an integer key");
  }
  return key;
}

template <class T>
nlohmann::json ToJson(const T& value) {
  if constexpr (IsIntegerKeyMap<T>::value) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, member] : value) object[std::to_string(key)] = ToJson(member);
    return object;
  } else {
    return nlohmann::json(value);
  }
}

template <class T>
Result<T> FromJson(const nlohmann::json& json) {
  if constexpr (IsIntegerKeyMap<T>::value) {
    using Key = typename T::key_type;
    if (!json.is_object()) return MakeError("expected a JSON object, found " + std::string(json.type_name()));
    T map;
    for (const auto& [name, member] : json.items()) {
      Result<Key> key = ParseIntegerKey<Key>(name);
      if (!key) return Error{key.error()};
      Result<typename T::mapped_type> value = FromJson<typename T::mapped_type>(member);
      if (!value) return MakeError("member \"" + name + "\": " + value.error());
      if (!map.emplace(*key, std::move(value).value()).second) {
        return MakeError("member \"" + name + "\" repeats an earlier key");
      }
    }
    return map;
  } else {
    try {
      return json.get<T>();
    } catch (const nlohmann::json::exception& error) {
      return MakeError(error.what());
    }
  }
}

}  // namespace prefs_json

template <class T>
bool PrefsUtil::SetJson(std::string_view key, const T& value) {
  std::string text;
  try {
    text = prefs_json::ToJson(value).dump();
  } catch (const nlohmann::json::exception&) {
    return false;  // a text member that is not UTF-8
  }
  return WriteText(key, text);
}

template <class T>
Result<std::optional<T>> PrefsUtil::GetJson(std::string_view key) {
  Result<std::optional<nlohmann::json>> json = ReadJson(key);
  if (!json) return Error{json.error()};
  if (!json->has_value()) return std::optional<T>();
  Result<T> value = prefs_json::FromJson<T>(**json);
  if (!value) return StoredError(key, "does not fit: " + value.error());
  return std::optional<T>(std::move(value).value());
}

template <class T>
Result<T> PrefsUtil::BytesToObject(std::span<const uint8_t> bytes) {
  Result<BinaryMap> map = BytesToObject(bytes);
  if (!map) return Error{map.error()};
  if (T* typed = std::get_if<T>(&*map)) return std::move(*typed);
  return MakeError("binary map is of another kind than the one asked for");
}

template <class T>
Result<T> PrefsUtil::GetBinary(std::string_view key, T defaultValue) {
  std::optional<std::string> text = ReadText(key);
  if (!text) return defaultValue;
  Result<std::vector<uint8_t>> bytes = DecodeStoredBase64(key, *text);
  if (!bytes) return Error{bytes.error()};
  Result<T> map = BytesToObject<T>(*bytes);
  if (!map) return StoredError(key, map.error());
  return map;
}

}  // namespace qx
