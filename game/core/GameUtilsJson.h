/*
 * Turns values into JSON text and back through nlohmann::json's conversions for T. A save file
 * that can't be used is logged and replaced by T{}, so the caller can't tell it from a new one; a
 * resource that can't be used comes back as an error for the caller to handle.
 */
#pragma once
// The JSON halves of GameUtils' file and resource helpers. Kept out of GameUtils.h so that the JSON
// library reaches only the files that read or write JSON.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/core/GameUtils.h"

namespace qx {

template <class T>
std::string GameUtils::ToJson(const T& value) {
  // dump() throws on a string that is not UTF-8, so such a value doesn't reach SaveTextFile.
  return nlohmann::json(value).dump();
}

template <class T>
Status GameUtils::SaveJsonFile(std::string_view relativePath, const T& value) {
  return SaveTextFile(relativePath, ToJson(value));
}

template <class T>
T GameUtils::LoadJsonFile(std::string_view relativePath) {
  auto text = LoadTextFile(relativePath);
  if (!text) {
    Log::Warning(text.error());
    return T{};
  }
  const std::optional<std::string>& stored = text.value();
  // A read that succeeds without a text gives T{} with no warning.
  if (!stored) return T{};
  // With exceptions off, bad text becomes a discarded value; get<T>() can still throw on valid
  // JSON of the wrong shape. Both end at the warning below.
  const nlohmann::json json = nlohmann::json::parse(*stored, nullptr, false);
  try {
    if (!json.is_discarded()) return json.get<T>();
  } catch (const nlohmann::json::exception&) {
  }
  Log::Warning("save file \"" + std::string(relativePath) +
               "\": not the JSON of what it should hold; read as new");
  return T{};
}

template <class T>
Result<T> GameUtils::LoadJsonResource(std::string_view resourcePath) {
  auto text = Resources::Load<TextAsset>(resourcePath);
  if (!text) return MakeError(text.error());
  const nlohmann::json json = nlohmann::json::parse(text.value()->text, nullptr, false);
  if (json.is_discarded()) return MakeError(std::string(resourcePath) + ": not valid JSON");
  try {
    return json.get<T>();
  } catch (const nlohmann::json::exception& error) {
    return MakeError(std::string(resourcePath) + ": " + error.what());
  }
}

template <class T>
Result<std::vector<T>> GameUtils::LoadJsonResourceArray(std::string_view resourcePath) {
  return LoadJsonResource<std::vector<T>>(resourcePath);
}

}  // namespace qx
