/*
 * Turns a resource type and path into a loaded object. The loader registered for the type names
 * the extensions to try; the first regular file found is checked to lie inside the root by its
 * real path, loaded, stamped with its resource path and cached. A failure is returned but not
 * cached, so the next call looks at the disk again. The functions share one process-wide state
 * without a lock, so calls from several threads must not overlap.
 */
#include "engine/assets/Resources.h"

#include <fstream>
#include <map>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "engine/core/ConfinedPath.h"

namespace qx {
namespace {

struct LoaderEntry {
  std::vector<std::string> extensions;
  Resources::Loader loader;
};

struct ResourceState {
  std::filesystem::path root = QX_DEFAULT_ASSETS_DIR;
  std::unordered_map<std::type_index, LoaderEntry> loaders;
  // The type is part of the key, so one path loaded as two types gives two objects. An entry keeps
  // its asset alive until SetRoot or ClearCache drops it.
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> cache;
  // Real paths of the root and of the folders under it that files were found in: resolving a path
  // reads every link on the way, and start-up finds a few hundred files in a few dozen folders.
  std::optional<std::filesystem::path> canonicalRoot;
  std::unordered_map<std::string, std::filesystem::path> canonicalFolders;
};

// Built on the first call. Loaders register while static objects are being initialized, in no
// fixed order between source files, so a plain global might not exist yet when the first of them
// arrives.
ResourceState& State() {
  static ResourceState state;
  return state;
}

// The constant exists for its side effect: initializing it registers the loader before main.
const bool textLoaderRegistered = [] {
  Resources::RegisterLoader(
      typeid(TextAsset), {".json", ".txt", ".bytes"},
      [](const std::filesystem::path& file, std::string_view) -> Result<std::shared_ptr<Asset>> {
        auto text = ReadTextFile(file);
        if (!text) return MakeError(text.error());
        auto asset = std::make_shared<TextAsset>();
        asset->text = std::move(text.value());
        return std::shared_ptr<Asset>(asset);
      });
  return true;
}();

}  // namespace

Result<std::string> ReadTextFile(const std::filesystem::path& file) {
  // Opened at its end so that tellg gives the size, and in binary so that this size is the number
  // of bytes read gives back.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return MakeError(file.string() + ": cannot be opened");
  // One read of the whole file into its string: start-up reads every scene, template and picture.
  const std::streamoff size = in.tellg();
  if (size < 0) return MakeError(file.string() + ": read failed");
  std::string content(static_cast<size_t>(size), '\0');
  in.seekg(0);
  // An empty file passes: reading 0 bytes succeeds and the result is an empty string.
  if (!in.read(content.data(), size)) return MakeError(file.string() + ": read failed");
  return content;
}

// Whatever came from the old root goes with it. Cache keys do not contain the root, so
// "Sounds/Hit1" would otherwise still give the old folder's object. Loaders stay registered, and
// assets that callers hold live on through their shared pointers.
void Resources::SetRoot(std::filesystem::path root) {
  State().root = std::move(root);
  State().cache.clear();
  State().canonicalRoot.reset();
  State().canonicalFolders.clear();
}

const std::filesystem::path& Resources::Root() { return State().root; }

std::filesystem::path Resources::BuiltInRoot() { return QX_DEFAULT_ASSETS_DIR; }

Status Resources::ValidatePath(std::string_view path) {
  return CheckConfinedPath(path, "resource path", "assets folder");
}

namespace {

// Worked out on first use and kept until SetRoot; ClearCache leaves it in place.
const std::filesystem::path& CanonicalRoot() {
  ResourceState& state = State();
  if (!state.canonicalRoot) {
    std::error_code ignored;
    state.canonicalRoot = std::filesystem::weakly_canonical(state.root, ignored);
  }
  return *state.canonicalRoot;
}

// The file's real path: its folder's, looked up once per folder, and its own name unless it is a link.
std::filesystem::path RealPath(const std::filesystem::path& file) {
  std::error_code ignored;
  // A linked file may point anywhere, so its folder's real path says nothing about it and it is
  // resolved in full each time.
  if (std::filesystem::is_symlink(file, ignored)) return std::filesystem::weakly_canonical(file, ignored);
  auto& folders = State().canonicalFolders;
  const std::string folder = file.parent_path().string();
  auto found = folders.find(folder);
  if (found == folders.end()) {
    // With "Sounds/Hit1.wav" and "Sounds/Hit2.wav" the folder is resolved for the first and found
    // here for the second. ClearCache must run before a folder link changed on disk is noticed.
    found = folders.emplace(folder, std::filesystem::weakly_canonical(file.parent_path(), ignored)).first;
  }
  return found->second / file.filename();
}

}  // namespace

Result<std::filesystem::path> Resources::FindFile(std::string_view resourcePath,
                                                  const std::vector<std::string>& extensions) {
  // Refused before the path is joined to the root: joining an absolute path would replace the root
  // altogether.
  if (auto valid = ValidatePath(resourcePath); !valid) return MakeError(valid.error());
  std::error_code ignored;
  for (const std::string& extension : extensions) {
    std::filesystem::path file = Root() / (std::string(resourcePath) + extension);
    // This follows links, so a link to a regular file passes and is judged below. A folder, a
    // missing file or an error just moves on to the next extension.
    if (!std::filesystem::is_regular_file(file, ignored)) continue;
    // A link inside the assets may not lead out of them.
    const auto real = RealPath(file);
    // Compares two resolved paths as text. With the root /a, the file /a/b/c.wav gives b/c.wav and
    // is accepted, while /x/c.wav gives ../x/c.wav and is refused. A refusal ends the search;
    // later extensions are not tried.
    const auto relative = real.lexically_relative(CanonicalRoot());
    if (relative.empty() || *relative.begin() == "..") {
      return MakeError("resource \"" + std::string(resourcePath) + "\" leads outside the assets folder");
    }
    return file;
  }
  return MakeError("resource \"" + std::string(resourcePath) + "\" not found under " + Root().string());
}

// Finds the file without loading it, so true does not promise that the loader will accept the
// contents.
bool Resources::Exists(std::string_view resourcePath, std::type_index type) {
  auto entry = State().loaders.find(type);
  if (entry == State().loaders.end()) return false;
  return FindFile(resourcePath, entry->second.extensions).ok();
}

void Resources::RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader) {
  // A second registration for a type replaces the first; assets already cached stay as they are.
  State().loaders[type] = LoaderEntry{std::move(extensions), std::move(loader)};
}

void Resources::ClearCache() {
  State().cache.clear();
  State().canonicalFolders.clear();
}

// Load casts the result to its type without a check, so a loader must return an object of the type
// it was registered for.
Result<std::shared_ptr<Asset>> Resources::LoadAs(std::string_view resourcePath, std::type_index type) {
  ResourceState& state = State();
  const auto key = std::make_pair(type, std::string(resourcePath));
  if (auto cached = state.cache.find(key); cached != state.cache.end()) return cached->second;
  auto entry = state.loaders.find(type);
  if (entry == state.loaders.end()) {
    return MakeError("resource \"" + std::string(resourcePath) + "\": no loader for " + type.name());
  }
  auto file = FindFile(resourcePath, entry->second.extensions);
  if (!file) return MakeError(file.error());
  auto loaded = entry->second.loader(file.value(), resourcePath);
  if (!loaded) return MakeError(loaded.error());
  loaded.value()->SetResourcePath(std::string(resourcePath));
  state.cache.emplace(key, loaded.value());
  return loaded.value();
}

}  // namespace qx
