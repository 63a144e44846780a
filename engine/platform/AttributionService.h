#pragma once
// Stand-in attribution SDK: records its calls to attribution.jsonl. The developer key is taken but
// never written: the record says only that one was given.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/JsonLinesLog.h"
#include "engine/platform/SecretKey.h"

namespace qx {

class AttributionService {
 public:
  explicit AttributionService(const std::filesystem::path& logDirectory, JsonLinesLog::Clock clock = {})
      : log_(logDirectory, "attribution.jsonl", std::move(clock)) {}

  void SetDeveloperKey(const SecretKey& key);
  void SetAppId(std::string_view appId);
  // The callback object is the name of the scene object that would receive the SDK's replies.
  void Start(const SecretKey& developerKey, std::string_view callbackObject);

  bool started() const { return started_; }
  const std::string& appId() const { return appId_; }
  const JsonLinesLog& log() const { return log_; }

 private:
  JsonLinesLog log_;
  std::string appId_;
  bool started_ = false;
};

}  // namespace qx
