/*
 * Locate only computes the paths, from an override or from the environment with the home folder as
 * fallback. Prepare calls it, then makes the data and state folders and checks that they can be
 * used. Variables are read through the function passed in, so a caller can supply its own values.
 * Errors come back as results naming the folder or the missing home.
 */
#include "engine/platform/Paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

namespace qx {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kPrivateFolder = 0700;

Error CannotMake(std::string_view what, const fs::path& folder, std::string_view reason) {
  return MakeError("cannot make the " + std::string(what) + " folder " + folder.string() + ": " +
                   std::string(reason));
}

// The XDG rules ignore a variable that is empty or holds a relative path.
std::optional<fs::path> AbsoluteFromEnvironment(const Paths::Environment& environment,
                                                std::string_view name) {
  std::optional<std::string> value = environment(name);
  if (!value || value->empty() || (*value)[0] != '/') return std::nullopt;
  return fs::path(*value);
}

Result<fs::path> HomeFolder(const Paths::Environment& environment) {
  if (auto home = AbsoluteFromEnvironment(environment, "HOME")) return *home;
  // The strings of the user entry live in this buffer, so the path is copied out before returning.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/') {
    return fs::path(found->pw_dir);
  }
  return MakeError("cannot find the home folder: HOME is not set and the user has none; pass --data-dir");
}

// Makes each missing folder of the path with mode 0700, as the XDG rules ask for the base folders too.
Status MakeFolder(std::string_view what, const fs::path& folder, bool narrowRights) {
  fs::path partial;
  for (const fs::path& part : folder) {
    // For /home/a/qx this tries /, /home, /home/a and /home/a/qx in turn; those that exist answer
    // EEXIST and are passed over.
    partial /= part;
    if (mkdir(partial.c_str(), kPrivateFolder) != 0 && errno != EEXIST) {
      return CannotMake(what, folder, std::strerror(errno));
    }
  }
  struct stat info {};
  if (stat(folder.c_str(), &info) != 0) return CannotMake(what, folder, std::strerror(errno));
  // EEXIST also comes back for a plain file, so the last path is checked here. stat follows links,
  // so a link to a folder passes.
  if (!S_ISDIR(info.st_mode)) return CannotMake(what, folder, "a file of that name is in the way");
  // Tests the group and other bits: 0755 leaves 0055 and is narrowed, 0700 leaves 0 and is not
  // touched. Parent folders keep their rights.
  if (narrowRights && (info.st_mode & 0077) != 0 && chmod(folder.c_str(), kPrivateFolder) != 0) {
    return CannotMake(what, folder, std::string("cannot narrow its rights to 0700: ") + std::strerror(errno));
  }
  // Creating a file in a folder takes both write and search rights.
  if (access(folder.c_str(), W_OK | X_OK) != 0) return CannotMake(what, folder, "it is not writable");
  return Ok();
}

}  // namespace

Paths::Environment Paths::ProcessEnvironment() {
  return [](std::string_view name) -> std::optional<std::string> {
    // getenv needs a terminated string, which a string_view does not promise.
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
}

Result<Paths> Paths::Locate(const std::optional<fs::path>& overrideDir, const Environment& environment) {
  Paths paths;
  if (overrideDir) {
    if (overrideDir->empty()) return MakeError("the data folder given is empty");
    std::error_code error;
    // Made absolute, so a later change of working folder does not move it. From /home/a, "x/../qx"
    // becomes /home/a/qx; the dots are resolved as text, without following links.
    fs::path folder = fs::absolute(*overrideDir, error).lexically_normal();
    if (error) return CannotMake("data", *overrideDir, error.message());
    paths.dataDir = folder;
    paths.stateDir = folder;
    paths.configFile = folder / "config.json";
  } else {
    // Looked up even when the three variables are set, so a missing home fails here first.
    Result<fs::path> home = HomeFolder(environment);
    if (!home) return Error{home.error()};
    auto base = [&](std::string_view variable, const char* fallback) {
      return AbsoluteFromEnvironment(environment, variable).value_or(*home / fallback);
    };
    paths.dataDir = base("XDG_DATA_HOME", ".local/share") / "qx";
    paths.stateDir = base("XDG_STATE_HOME", ".local/state") / "qx";
    paths.configFile = base("XDG_CONFIG_HOME", ".config") / "qx" / "config.json";
  }
  return paths;
}

Result<Paths> Paths::Prepare(const std::optional<fs::path>& overrideDir, const Environment& environment) {
  Result<Paths> located = Locate(overrideDir, environment);
  if (!located) return located;
  const Paths& paths = *located;
  // An override folder keeps the rights it has.
  const bool ownFolders = !overrideDir.has_value();
  // With an override both paths are the same folder, and the second call finds it made. The config
  // file's folder is not made.
  if (Status made = MakeFolder("data", paths.dataDir, ownFolders); !made) return Error{made.error()};
  if (Status made = MakeFolder("state", paths.stateDir, ownFolders); !made) return Error{made.error()};
  return paths;
}

}  // namespace qx
