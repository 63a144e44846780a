#pragma once
// Collects the errors written to the engine log while it lives.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace qx::test {

class EngineErrors {
 public:
  EngineErrors()
      : sink_(Log::AddSink([this](LogLevel level, std::string_view message) {
          if (level == LogLevel::Error) errors_.emplace_back(message);
        })) {}
  ~EngineErrors() { Log::RemoveSink(sink_); }
  EngineErrors(const EngineErrors&) = delete;
  EngineErrors& operator=(const EngineErrors&) = delete;

  bool empty() const { return errors_.empty(); }
  // The first error, or nothing to say.
  std::string first() const { return errors_.empty() ? std::string() : errors_.front(); }

 private:
  std::vector<std::string> errors_;
  int sink_;
};

}  // namespace qx::test
