#pragma once
// Where a program finds the assets folder, so that an installed or moved build runs:
//   1. the folder named by the environment variable QX_ASSETS_DIR, when it is set (tests, other content);
//   2. share/qx/assets beside the program's bin/ folder (the layout `cmake --install` makes);
//   3. assets/ beside the program (a build folder);
//   4. the source tree's assets/ the build was made from.
// A folder counts when it holds ProjectSettings.json.

#include <filesystem>
#include <optional>

#include "engine/core/Result.h"

namespace qx {

inline constexpr const char* kAssetsDirVariable = "QX_ASSETS_DIR";

// `executable` is the program's own file; `fromEnvironment` the value of QX_ASSETS_DIR, if set.
Result<std::filesystem::path> LocateAssets(const std::filesystem::path& executable,
                                           const std::optional<std::filesystem::path>& fromEnvironment);

// The same for the running program (/proc/self/exe and the environment).
Result<std::filesystem::path> LocateOwnAssets();

}  // namespace qx
