#pragma once
// The second analytics front. It is switched off in this build: every operation returns at once, and
// takes whatever its callers pass so that call sites stay as they are written.

#include <string_view>

namespace qx {

enum class LevelKind { SUB };

struct SecondaryAnalytics {
  template <class... Args>
  static void Init(const Args&...) {}
  template <class... Args>
  static void LevelStart(const Args&...) {}
  template <class... Args>
  static void LevelComplete(const Args&...) {}
  template <class... Args>
  static void LevelFail(const Args&...) {}
  template <class... Args>
  static void LogPurchase(const Args&...) {}
  template <class... Args>
  static void LogEvent(const Args&...) {}
  static void VideoOpened(std::string_view) {}
  static void VideoStarted(std::string_view) {}
  static void VideoClicked(std::string_view) {}
  static void VideoRewarded(std::string_view) {}
  static void VideoClosed(std::string_view) {}
  static void OnMainMenuShown() {}
  static void OnMainMenuHidden() {}
  static bool IsAvailable() { return true; }
};

}  // namespace qx
