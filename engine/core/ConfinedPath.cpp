/*
 * Checks a path by its text alone, without touching the file system, and returns an error for the
 * first broken rule it meets.
 */
#include "engine/core/ConfinedPath.h"

#include <string>

namespace qx {

Status CheckConfinedPath(std::string_view path, std::string_view what, std::string_view folder) {
  auto refuse = [&](const std::string& why) {
    std::string shown(path);
    for (char& c : shown) {
      if (c == '\0') c = '?';
    }
    return MakeError(std::string(what) + " \"" + shown + "\": " + why);
  };
  if (path.empty()) return refuse("is empty");
  if (path.find('\0') != std::string_view::npos) return refuse("contains NUL");
  if (path.find('\\') != std::string_view::npos) return refuse("contains a backslash");
  if (path.front() == '/') return refuse("is absolute");
  size_t start = 0;
  // A start equal to the size still gets a pass, which catches a trailing slash: for "a/" the
  // second pass starts at 2 and finds an empty segment.
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string_view segment =
        path.substr(start, slash == std::string_view::npos ? path.size() - start : slash - start);
    if (segment == "..") return refuse("leaves the " + std::string(folder) + " (\"..\")");
    if (segment.empty() || segment == ".") return refuse("has an empty or \".\" segment");
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return Ok();
}

}  // namespace qx
