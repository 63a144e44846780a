/*
 * Calls are recorded to the log at once, but an initialisation ends only in Pump, so the
 * completion does not run inside Init.
 */
#include "engine/platform/SocialService.h"

#include <utility>

namespace qx {

void SocialService::Init(Completion onComplete, Visibility /*onVisibility*/) {
  log_.Append("init");
  pendingCompletion_ = std::move(onComplete);
  initPending_ = true;
}

void SocialService::ActivateApp() {
  ++activations_;
  log_.Append("activateApp");
}

void SocialService::LogAppEvent(std::string_view name) {
  log_.Append("logAppEvent", {{"event", std::string(name)}});
}

void SocialService::Pump() {
  if (!initPending_) return;
  initPending_ = false;
  initialized_ = !initialisationFails_;
  log_.Append("initFinished", {{"initialized", initialized_ ? "true" : "false"}});
  // Moved out first: the completion may start another initialisation.
  Completion completion = std::move(pendingCompletion_);
  // A moved-from function has an unspecified value, so it is cleared before the call, which may
  // store a new completion.
  pendingCompletion_ = nullptr;
  if (completion) completion();
}

}  // namespace qx
