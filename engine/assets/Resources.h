#pragma once
// Resources by path ("Sounds/Hit1", "Obstacles/Obstacles-Cube"): a path without extension under the
// assets root. Paths come from data files, so they are confined to the root: absolute paths, "..",
// backslashes and NUL are refused. Loaded resources are cached by type and path.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Result.h"

namespace qx {

// Base of every loadable resource; it remembers the path it was loaded from.
class Asset {
 public:
  virtual ~Asset() = default;
  const std::string& resourcePath() const { return resourcePath_; }
  void SetResourcePath(std::string path) { resourcePath_ = std::move(path); }

 private:
  std::string resourcePath_;
};

// A text file (".json", ".txt" or ".bytes").
class TextAsset : public Asset {
 public:
  std::string text;
};

class Resources {
 public:
  using Loader = std::function<Result<std::shared_ptr<Asset>>(const std::filesystem::path& file,
                                                              std::string_view resourcePath)>;

  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& Root();
  // The source tree's assets folder this build was made from.
  static std::filesystem::path BuiltInRoot();

  // Checks a resource path against the confinement rules.
  static Status ValidatePath(std::string_view resourcePath);
  // The file of a resource: the first extension that exists under the root.
  static Result<std::filesystem::path> FindFile(std::string_view resourcePath,
                                                const std::vector<std::string>& extensions);
  static bool Exists(std::string_view resourcePath, std::type_index type);

  template <class T>
  static Result<std::shared_ptr<T>> Load(std::string_view resourcePath) {
    auto loaded = LoadAs(resourcePath, std::type_index(typeid(T)));
    if (!loaded) return MakeError(loaded.error());
    return std::static_pointer_cast<T>(loaded.value());
  }
  template <class T>
  static bool Exists(std::string_view resourcePath) {
    return Exists(resourcePath, std::type_index(typeid(T)));
  }

  // Registers how a type loads and which file extensions it takes, in order of preference.
  static void RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader);
  static void ClearCache();

 private:
  static Result<std::shared_ptr<Asset>> LoadAs(std::string_view resourcePath, std::type_index type);
};

// Reads a whole file; errors name the file.
Result<std::string> ReadTextFile(const std::filesystem::path& file);

}  // namespace qx
