/*
 * Opens the file once for appending, then writes and flushes one line per call. Failures are
 * logged, not returned, so a caller carries on without its record.
 */
#include "engine/platform/JsonLinesLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace qx {

std::string UtcTimestamp() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  // The part of a second that strftime cannot print: 61007 ms leaves 7, written below as ".007Z".
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  const size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
  return text;
}

JsonLinesLog::JsonLinesLog(const std::filesystem::path& directory, std::string_view fileName, Clock clock)
    : clock_(clock ? std::move(clock) : Clock(UtcTimestamp)) {
  if (directory.empty()) return;
  path_ = directory / fileName;
  out_.open(path_, std::ios::out | std::ios::app | std::ios::binary);
  if (!out_) {
    warned_ = true;
    Log::Warning("service log: cannot open " + path_.string() + " for appending; calls will not be recorded");
  }
}

void JsonLinesLog::Append(std::string_view name, const ServiceParams& params) {
  // Counted before the file check, so calls without an open file count too.
  ++linesAppended_;
  if (!out_.is_open()) return;
  nlohmann::json line = {{"time", clock_()}, {"name", name}, {"params", params}};
  // Replacement keeps a line valid JSON even when a caller hands over bytes that are not UTF-8.
  out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  // Hands the line to the system now and brings a write error into the stream state, which is
  // tested next. That state is not cleared, so later lines are dropped too.
  out_.flush();
  if (!out_ && !warned_) {
    warned_ = true;
    Log::Warning("service log: writing " + path_.string() + " failed; later calls may be missing");
  }
}

}  // namespace qx
