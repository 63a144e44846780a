/*
 * Turns the optional resource paths of a record into loaded templates and clips, with three ways
 * of treating a failed load: the required loader returns an error that carries the field name, the
 * optional template loader logs it and gives null, and the clip loader gives null silently. All
 * three ask HasPath first, so Resources::Load never sees an absent or empty path.
 */
#include "game/battle/CannonResources.h"

#include "engine/assets/ObjectTree.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace qx {

bool HasPath(const std::optional<std::string>& path) { return path && !path->empty(); }

Result<std::shared_ptr<Template>> LoadRequiredTemplate(const std::optional<std::string>& path,
                                                       const char* field) {
  // `field` goes into both messages and must not be null; "BallEffect" without a path gives "the
  // record names no BallEffect".
  if (!HasPath(path)) return MakeError(std::string("the record names no ") + field);
  auto loaded = Resources::Load<Template>(*path);
  if (!loaded) return MakeError(std::string(field) + ": " + loaded.error());
  return loaded.value();
}

std::shared_ptr<Template> LoadOptionalTemplate(const std::optional<std::string>& path) {
  if (!HasPath(path)) return nullptr;
  auto loaded = Resources::Load<Template>(*path);
  if (!loaded) {
    Log::Error(loaded.error());
    return nullptr;
  }
  return loaded.value();
}

std::shared_ptr<AudioClip> LoadOptionalClip(const std::optional<std::string>& path) {
  if (!HasPath(path)) return nullptr;
  auto loaded = Resources::Load<AudioClip>(*path);
  return loaded ? loaded.value() : nullptr;
}

}  // namespace qx
