#include "game/core/GameUtils.h"

#include <utility>

namespace qx {
namespace {
GameUtils::LogSink& Sink() {
  static GameUtils::LogSink sink;
  return sink;
}
}  // namespace

void GameUtils::Log(std::string_view message) {
  if (Sink()) Sink()(message, false);
}

void GameUtils::LogError(std::string_view message) {
  if (Sink()) Sink()(message, true);
}

void GameUtils::SetLogSinkForTests(LogSink sink) { Sink() = std::move(sink); }

}  // namespace qx
