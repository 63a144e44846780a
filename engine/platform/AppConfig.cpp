/*
 * Reads settings from a small JSON file on top of the built-in defaults. Load checks the file and
 * passes its text to Parse, which sends each member of the object through ApplyField; that chooses
 * a check by field name and writes into a fresh AppConfig. The first fault stops the work with an
 * error that names the file, and LoadOrDefaults turns such an error into a warning and the
 * defaults. Messages about a bad value give its field and the expected form, not the value.
 */
#include "engine/platform/AppConfig.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"

namespace qx {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A config file is a handful of lines; anything far larger is not one.
constexpr std::uintmax_t kMaxConfigBytes = 64 * 1024;

bool IsAdvertAppKey(std::string_view text) {
  return text.size() == 8 && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

bool IsAttributionDevKey(std::string_view text) {
  // The cast matters: std::isalnum is undefined for negative values, which a plain char can hold
  // for bytes outside ASCII.
  return text.size() == 22 && std::all_of(text.begin(), text.end(),
                                          [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// Reverse domain: two or more dot-separated labels of letters, digits and underscores.
bool IsApplicationId(std::string_view text) {
  // For "com.melvar.qx" the labels end at 3, 10 and 13; start then becomes 14, past the size of
  // 13, and the count is 3.
  size_t labels = 0;
  size_t start = 0;
  // Includes start equal to the size, so empty text or a trailing dot, as in "com.", yields an
  // empty label and is refused.
  while (start <= text.size()) {
    // The last label has no dot after it; the minimum turns npos into the end of the text.
    size_t end = std::min(text.find('.', start), text.size());
    std::string_view label = text.substr(start, end - start);
    if (label.empty() || !std::all_of(label.begin(), label.end(), [](char c) {
          return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
        })) {
      return false;
    }
    ++labels;
    start = end + 1;
  }
  return labels >= 2;
}

std::string Describe(const fs::path& file) { return "config file " + file.string(); }

Error FieldError(const fs::path& file, std::string_view field, std::string_view expected) {
  return MakeError(Describe(file) + ": field \"" + std::string(field) + "\" must be " +
                   std::string(expected));
}

// nlohmann's own parse message quotes the text around the fault, which may be a key; only the place is kept.
Error ParseError(const fs::path& file, const std::string& text, size_t byte) {
  size_t line = 1;
  size_t column = 1;
  for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return MakeError(Describe(file) + " is not valid JSON (line " + std::to_string(line) + ", column " +
                   std::to_string(column) + ")");
}

// Takes only JSON true or false; 1 and "true" are refused, and the target keeps its value.
Status ReadBool(const fs::path& file, const json& value, std::string_view field, bool& target) {
  if (!value.is_boolean()) return FieldError(file, field, "true or false");
  target = value.get<bool>();
  return Ok();
}

template <class Target, class Check>
Status ReadText(const fs::path& file, const json& value, std::string_view field, std::string_view expected,
                Check check, Target& target) {
  // The type test has to come first, because get_ref throws when the value is not a string.
  if (!value.is_string() || !check(value.get_ref<const std::string&>())) {
    return FieldError(file, field, expected);
  }
  // Target is built from the string, so one template fills both the plain text fields and the
  // SecretKey ones.
  target = Target(value.get<std::string>());
  return Ok();
}

Status ApplyField(const fs::path& file, const std::string& field, const json& value, AppConfig& config) {
  if (field == "noAdsMode") return ReadBool(file, value, field, config.noAdsMode);
  if (field == "interstitialEnabled") return ReadBool(file, value, field, config.interstitialEnabled);
  if (field == "advertAppKey") {
    return ReadText(file, value, field, "8 lower-case hexadecimal digits", IsAdvertAppKey,
                    config.advertAppKey);
  }
  if (field == "attributionDevKey") {
    return ReadText(file, value, field, "22 letters and digits", IsAttributionDevKey,
                    config.attributionDevKey);
  }
  if (field == "applicationId") {
    return ReadText(file, value, field, "a reverse domain name such as com.melvar.qx", IsApplicationId,
                    config.applicationId);
  }
  if (field == "privacyDocUrl") {
    return ReadText(file, value, field, "an http:// or https:// address", IsCheckedWebAddress,
                    config.privacyDocUrl);
  }
  // An unknown name is an error, so a misspelled field is reported instead of quietly leaving its
  // default in force.
  return MakeError(Describe(file) + ": unknown field \"" + field + "\"");
}

}  // namespace

Result<AppConfig> AppConfig::Load(const fs::path& file) {
  std::error_code error;
  // A false result means either that the file is missing or that the lookup failed; the error code
  // separates them, and only a missing file gives the defaults.
  if (!fs::exists(file, error)) {
    if (error) return MakeError("cannot read " + Describe(file) + ": " + error.message());
    return AppConfig{};
  }
  std::uintmax_t size = fs::file_size(file, error);
  if (error) return MakeError("cannot read " + Describe(file) + ": " + error.message());
  // Tested before any reading, so an oversized file is never loaded into memory; exactly 65536
  // bytes still passes.
  if (size > kMaxConfigBytes) return MakeError(Describe(file) + " is too large to be a config file");
  std::ifstream in(file, std::ios::binary);
  if (!in) return MakeError("cannot read " + Describe(file));
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Parse(text, file);
}

Result<AppConfig> AppConfig::Parse(const std::string& text, const fs::path& file) {
  json document;
  try {
    document = json::parse(text);
  } catch (const json::parse_error& parseError) {
    return ParseError(file, text, parseError.byte);
  } catch (const json::exception&) {
    // A number past the range of a double; the reader's message would quote the text.
    return MakeError(Describe(file) + " is not valid JSON (a number out of range)");
  }
  // A bare array, string or number is valid JSON but has no fields to apply.
  if (!document.is_object()) return MakeError(Describe(file) + " must hold one JSON object");

  // Fields go into this local copy, so when a later one fails, those already applied are discarded
  // with it.
  AppConfig config;
  for (const auto& [field, value] : document.items()) {
    if (Status applied = ApplyField(file, field, value, config); !applied) return Error{applied.error()};
  }
  return config;
}

AppConfig AppConfig::LoadOrDefaults(const fs::path& file) {
  Result<AppConfig> loaded = Load(file);
  if (loaded) return std::move(loaded).value();
  Log::Warning(loaded.error() + "; using the built-in settings");
  return AppConfig{};
}

}  // namespace qx
