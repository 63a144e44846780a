// GameUtils' save files: JSON text kept as Base64 in the save folder, confined to it.

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Base64.h"
#include "engine/core/ConfinedPath.h"
#include "game/core/GameUtils.h"

namespace qx {
namespace {

std::filesystem::path& DataFolder() {
  static std::filesystem::path folder;
  return folder;
}

Result<std::filesystem::path> SaveFilePath(std::string_view relativePath) {
  const std::filesystem::path folder = GameUtils::GetSaveDirectory();
  if (folder.empty()) return MakeError("save file \"" + std::string(relativePath) + "\": no save folder yet");
  if (auto confined = CheckConfinedPath(relativePath, "save file", "save folder"); !confined) {
    return MakeError(confined.error());
  }
  return folder / std::filesystem::path(std::string(relativePath));
}

}  // namespace

void GameUtils::SetDataFolder(const std::filesystem::path& dataFolder) { DataFolder() = dataFolder; }

std::filesystem::path GameUtils::GetSaveDirectory() {
  return DataFolder().empty() ? std::filesystem::path() : DataFolder() / "Data" / "";
}

Status GameUtils::SaveTextFile(std::string_view relativePath, std::string_view text) {
  auto file = SaveFilePath(relativePath);
  if (!file) return MakeError(file.error());
  std::error_code error;
  std::filesystem::create_directories(file->parent_path(), error);
  if (error) return MakeError("save file \"" + file->string() + "\": " + error.message());
  // Written beside and renamed over, so a crash leaves the old file or the new one, never half of one.
  const std::filesystem::path temporary = file->string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << Base64Encode(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    out.flush();
    if (!out) return MakeError("save file \"" + file->string() + "\": cannot write");
  }
  std::filesystem::rename(temporary, *file, error);
  if (error) return MakeError("save file \"" + file->string() + "\": " + error.message());
  return Ok();
}

Result<std::optional<std::string>> GameUtils::LoadTextFile(std::string_view relativePath) {
  auto file = SaveFilePath(relativePath);
  if (!file) return MakeError(file.error());
  std::error_code error;
  if (!std::filesystem::exists(*file, error)) return std::optional<std::string>();
  std::ifstream in(*file, std::ios::binary);
  if (!in) return MakeError("save file \"" + file->string() + "\": cannot read");
  std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Files written by hand hold plain JSON; anything that is not Base64 is taken as it stands.
  auto decoded = Base64Decode(stored);
  if (!decoded) return std::optional<std::string>(std::move(stored));
  return std::optional<std::string>(std::string(decoded->begin(), decoded->end()));
}

}  // namespace qx
