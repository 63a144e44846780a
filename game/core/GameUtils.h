#pragma once
// Static front shared by the game: logging hooks, adverts, analytics, tag and layer constants.

#include <functional>
#include <string_view>

namespace qx {

struct GameUtils {
  // The game writes nothing to the log through these; tests may watch them through the sink.
  static void Log(std::string_view message);
  static void LogError(std::string_view message);

  using LogSink = std::function<void(std::string_view message, bool isError)>;
  // Test hook: every Log/LogError call reaches the sink when one is set.
  static void SetLogSinkForTests(LogSink sink);
};

}  // namespace qx
