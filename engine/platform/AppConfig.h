#pragma once
// The switches and keys of the outside services: shipped values are compiled in as defaults and an
// optional JSON file (Paths::configFile) overrides them. A file with any fault is refused whole, so a
// half-applied file never mixes with the defaults.
//
//   {"noAdsMode": false, "interstitialEnabled": true, "advertAppKey": "<8 lower-case hex digits>",
//    "attributionDevKey": "<22 letters and digits>", "applicationId": "com.melvar.qx",
//    "privacyDocUrl": "https://..."}
//
// Every field is optional. Keys are never written to the log, not even in an error about their field.

#include <filesystem>
#include <string>

#include "engine/core/Result.h"
#include "engine/platform/SecretKey.h"

namespace qx {

struct AppConfig {
  // No call reaches the advert service.
  bool noAdsMode = false;
  // Interstitials are loaded and shown.
  bool interstitialEnabled = true;
  SecretKey advertAppKey{"108ea0fa"};
  SecretKey attributionDevKey{"XNFPj01DFwhHmyHIfoTGPY"};
  std::string applicationId = "com.melvar.qx";
  std::string privacyDocUrl = "https://www.melvar.com/qx/privacy-policy.html";

  // A missing file gives the defaults; an unreadable or malformed one is an error naming the file and
  // the field.
  static Result<AppConfig> Load(const std::filesystem::path& file);
  // The text of a config file; `file` names it in errors.
  static Result<AppConfig> Parse(const std::string& text, const std::filesystem::path& file);
  // Load, or on an error one warning in the log and the defaults.
  static AppConfig LoadOrDefaults(const std::filesystem::path& file);
};

}  // namespace qx
