#pragma once
// Appends one JSON object a line, {"time", "name", "params"}, to a file in the log directory. The
// stand-in services record their calls this way so a run can be checked afterwards.

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace qx {

using ServiceParams = std::map<std::string, std::string>;

class JsonLinesLog {
 public:
  // The text written under "time"; by default UTC in ISO 8601 with milliseconds.
  using Clock = std::function<std::string()>;

  // An empty directory writes nothing: the calls are only counted.
  JsonLinesLog(const std::filesystem::path& directory, std::string_view fileName, Clock clock = {});

  void Append(std::string_view name, const ServiceParams& params = {});

  const std::filesystem::path& path() const { return path_; }
  int linesAppended() const { return linesAppended_; }

 private:
  std::filesystem::path path_;
  std::ofstream out_;
  Clock clock_;
  int linesAppended_ = 0;
  bool warned_ = false;
};

std::string UtcTimestamp();

}  // namespace qx
