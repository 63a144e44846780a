#pragma once
// The cannon's resources by the optional paths of the catalogue records. An absent path and an empty
// one both mean "none".

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Result.h"

namespace qx {

class AudioClip;
class Template;

bool HasPath(const std::optional<std::string>& path);
// The template at a path the record must name; an error when it names none or the file is missing.
Result<std::shared_ptr<Template>> LoadRequiredTemplate(const std::optional<std::string>& path,
                                                       const char* field);
// The template at the path; null when there is none. A named template that is missing is logged.
std::shared_ptr<Template> LoadOptionalTemplate(const std::optional<std::string>& path);
// The clip at the path; null when there is none or it does not load.
std::shared_ptr<AudioClip> LoadOptionalClip(const std::optional<std::string>& path);

}  // namespace qx
