#pragma once
// The engine log: one line per message, to stderr and to any extra sinks (the log file, a test's capture).

#include <functional>
#include <string>
#include <string_view>

namespace qx {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);
  // Writes the message the first time its key is seen in the run, so a fault that lasts (a bad pose,
  // a level file played again) takes one line, not one a frame. Keys name the fault and its holder.
  static void Once(LogLevel level, std::string_view key, std::string_view message);

  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Tests and the headless runner keep stderr quiet below this level.
  static void SetStderrLevel(LogLevel level);
};

const char* ToString(LogLevel level);

}  // namespace qx
