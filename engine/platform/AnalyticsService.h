#pragma once
// Stand-in analytics agent: every event goes to analytics.jsonl in the log directory.

#include <filesystem>
#include <string_view>

#include "engine/platform/JsonLinesLog.h"

namespace qx {

class AnalyticsService {
 public:
  explicit AnalyticsService(const std::filesystem::path& logDirectory, JsonLinesLog::Clock clock = {})
      : log_(logDirectory, "analytics.jsonl", std::move(clock)) {}

  void LogEvent(std::string_view name) { log_.Append(name); }
  void LogEvent(std::string_view name, const ServiceParams& params) { log_.Append(name, params); }

  const JsonLinesLog& log() const { return log_; }

 private:
  JsonLinesLog log_;
};

}  // namespace qx
