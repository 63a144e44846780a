#pragma once
// Collects the engine log lines written while it lives.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace qx::test {

class LogCapture {
 public:
  LogCapture()
      : sink_(Log::AddSink([this](LogLevel level, std::string_view line) {
          lines_.push_back({level, std::string(line)});
        })) {}
  ~LogCapture() { Log::RemoveSink(sink_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // A line of that level holding every one of the texts.
  bool Has(LogLevel level, std::initializer_list<std::string_view> texts) const {
    for (const auto& line : lines_) {
      if (line.level != level) continue;
      bool all = true;
      for (std::string_view text : texts) all = all && line.text.find(text) != std::string::npos;
      if (all) return true;
    }
    return false;
  }
  size_t count() const { return lines_.size(); }
  // The warning and error lines, in order.
  std::vector<std::string> Problems() const {
    std::vector<std::string> problems;
    for (const auto& line : lines_) {
      if (line.level != LogLevel::Info) problems.push_back(line.text);
    }
    return problems;
  }

 private:
  struct Line {
    LogLevel level;
    std::string text;
  };
  std::vector<Line> lines_;
  int sink_;
};

}  // namespace qx::test
