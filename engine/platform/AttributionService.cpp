/*
 * Records attribution calls in the log and remembers the app id and that Start has run. Of a
 * developer key, only whether it was empty is written, never its text.
 */
#include "engine/platform/AttributionService.h"

namespace qx {

void AttributionService::SetDeveloperKey(const SecretKey& key) {
  log_.Append("setDeveloperKey", {{"keyGiven", key.empty() ? "false" : "true"}});
}

void AttributionService::SetAppId(std::string_view appId) {
  appId_ = appId;
  log_.Append("setAppId", {{"appId", appId_}});
}

void AttributionService::Start(const SecretKey& developerKey, std::string_view callbackObject) {
  started_ = true;
  log_.Append("start", {{"keyGiven", developerKey.empty() ? "false" : "true"},
                        {"callbackObject", std::string(callbackObject)}});
}

}  // namespace qx
