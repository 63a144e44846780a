#pragma once
// Paths that come from data (a resource path in a level file, a save file's name) stay inside their
// folder: relative, with "/" between non-empty segments, no "..", no backslash and no NUL.

#include <string_view>

#include "engine/core/Result.h"

namespace qx {

// `what` names the kind of path in the error ("resource path"), `folder` the folder it must stay in.
Status CheckConfinedPath(std::string_view path, std::string_view what, std::string_view folder);

}  // namespace qx
