/*
 * Finds the assets folder by testing candidate folders in order and taking the first that
 * qualifies. LocateOwnAssets gathers the program's path and the environment variable, and
 * LocateAssets searches with them as plain arguments, so it can be called with other values.
 */
#include "engine/assets/AssetsLocation.h"

#include <cstdlib>
#include <system_error>

#include "engine/assets/Resources.h"

namespace qx {
namespace {

bool HoldsAssets(const std::filesystem::path& folder) {
  std::error_code error;
  // With the error_code overload, a folder that can't be examined counts as no match instead of
  // throwing.
  return std::filesystem::is_regular_file(folder / "ProjectSettings.json", error);
}

}  // namespace

Result<std::filesystem::path> LocateAssets(const std::filesystem::path& executable,
                                           const std::optional<std::filesystem::path>& fromEnvironment) {
  if (fromEnvironment) {
    // A folder named by the variable is final: a wrong one is an error, and the other places
    // aren't tried.
    if (HoldsAssets(*fromEnvironment)) return *fromEnvironment;
    return MakeError(std::string(kAssetsDirVariable) + "=" + fromEnvironment->string() +
                     ": not an assets folder (no ProjectSettings.json in it)");
  }
  const std::filesystem::path folder = executable.parent_path();
  for (const std::filesystem::path& candidate :
       {folder / ".." / "share" / "qx" / "assets", folder / "assets"}) {
    // For /opt/qx/bin/game the first candidate is /opt/qx/bin/../share/qx/assets, returned as
    // /opt/qx/share/qx/assets.
    if (HoldsAssets(candidate)) return candidate.lexically_normal();
  }
  const std::filesystem::path built = Resources::BuiltInRoot();
  if (HoldsAssets(built)) return built;
  return MakeError("no assets folder: none in " +
                   (folder / ".." / "share" / "qx" / "assets").lexically_normal().string() + " or " +
                   (folder / "assets").string() + ", nor at " + built.string() + "; set " +
                   kAssetsDirVariable + " to one");
}

Result<std::filesystem::path> LocateOwnAssets() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  std::optional<std::filesystem::path> fromEnvironment;
  // An empty value counts as unset.
  if (const char* value = std::getenv(kAssetsDirVariable); value && *value) fromEnvironment = value;
  // Without a readable link the path is empty, which makes the candidates beside the program
  // relative to the working directory.
  return LocateAssets(error ? std::filesystem::path() : executable, fromEnvironment);
}

}  // namespace qx
