/*
 * Writes a message to stderr if its level is high enough, then passes it to the registered sinks
 * whatever its level. A message logged from inside a sink gets only the stderr part. Once filters
 * repeats by key and then goes through Write like the other calls, and all of them share one state
 * built on first use.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <set>
#include <string>

namespace qx {
namespace {

struct LogState {
  std::map<int, Log::Sink> sinks;
  // Ids count up and are not reused, so removing a sink twice cannot remove a later one.
  int nextId = 1;
  LogLevel stderrLevel = LogLevel::Info;
  bool writing = false;
  std::set<std::string, std::less<>> onceKeys;
};

// Past this many distinct keys the run is flooded anyway; one more line says so and the rest stay quiet.
constexpr size_t kMaxOnceKeys = 4096;

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  if (level >= state.stderrLevel) {
    // The view need not end in NUL, so its length is passed as the precision.
    std::fprintf(stderr, "qx: %s: %.*s\n", ToString(level), static_cast<int>(message.size()), message.data());
  }
  // A sink that logs must not recurse into the sinks.
  if (state.writing) return;
  state.writing = true;
  // A copy is walked, so a sink may add or remove sinks during the call; the change counts from
  // the next message.
  auto sinks = state.sinks;
  for (auto& [id, sink] : sinks) sink(level, message);
  state.writing = false;
}

void Log::Once(LogLevel level, std::string_view key, std::string_view message) {
  LogState& state = State();
  if (state.onceKeys.size() > kMaxOnceKeys || state.onceKeys.count(key)) return;
  state.onceKeys.emplace(key);
  // The 4097th key is stored too, which pushes the size past the limit: this notice replaces its
  // message, and the test above silences every later call.
  if (state.onceKeys.size() > kMaxOnceKeys) {
    Write(LogLevel::Warning, "too many different faults to log each; the rest are not logged");
    return;
  }
  Write(level, message);
}

int Log::AddSink(Sink sink) {
  LogState& state = State();
  int id = state.nextId++;
  state.sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }

void Log::SetStderrLevel(LogLevel level) { State().stderrLevel = level; }

}  // namespace qx
