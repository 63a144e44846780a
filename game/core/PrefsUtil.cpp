/*
 * Turns lists, JSON and binary maps into a single text per key and back again. Writers format each
 * element, join the pieces and hand the text to StoreText. Readers fetch it with StoredText, split
 * it and parse piece by piece, giving up at the first bad one. Both ends look up the current store
 * on every call and keep no state between calls. The templates in the header reach the same two
 * functions through the private WriteText, ReadText and ReadJson.
 */
#include "game/core/PrefsUtil.h"

#include <strings.h>
#include <charconv>

#include "engine/core/Base64.h"
#include "engine/platform/SettingsStore.h"

namespace qx {
namespace {

// Both separators are part of the stored format: after a change, lists already on a device would
// no longer split into the same pieces.
constexpr char kLineSeparator = '\n';
constexpr char kValueSeparator = '|';

// Gives one piece more than there are separators, so "a||b" yields "a", "" and "b", and an empty
// text yields one empty piece, never an empty list.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    pieces.emplace_back(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

// Nothing is escaped. An empty list would give the same text as a list of one empty string, and
// Split could not tell them apart; the list setters return before joining an empty list.
template <class T, class Format>
std::string Join(const std::vector<T>& values, char separator, Format format) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += separator;
    text += format(values[i]);
  }
  return text;
}

// from_chars/to_chars never look at the locale, so a device set to a decimal comma reads what another wrote.
template <class Number>
std::optional<Number> ParseNumber(std::string_view piece) {
  Number value{};
  const char* end = piece.data() + piece.size();
  auto [stop, problem] = std::from_chars(piece.data(), end, value);
  // The number must fill the whole piece: "12" passes, while "12x", " 12", "+12" and, for int, the
  // out-of-range "99999999999" give none.
  if (piece.empty() || problem != std::errc() || stop != end) return std::nullopt;
  return value;
}

template <class Number>
std::string FormatNumber(Number value) {
  // Ample for any int or float, since to_chars writes a float in the shortest form that reads back
  // to the same value, such as "0.1".
  char buffer[64];
  auto [end, problem] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return problem == std::errc() ? std::string(buffer, end) : std::string();
}

std::optional<bool> ParseBool(std::string_view piece) {
  auto equalsIgnoringCase = [&](std::string_view word) {
    // The length test comes first because a string_view need not end in a null: without it
    // "Trueish" would match "True", and a short piece could be read past its end.
    return piece.size() == word.size() && strncasecmp(piece.data(), word.data(), word.size()) == 0;
  };
  if (equalsIgnoringCase("True")) return true;
  if (equalsIgnoringCase("False")) return false;
  return std::nullopt;
}

std::optional<std::string> StoredText(std::string_view key) {
  SettingsStore* store = SettingsStore::Current();
  // HasKey separates a missing key from a stored empty text, which goes on to the parsers as a
  // real value.
  if (store == nullptr || !store->HasKey(key)) return std::nullopt;
  return store->GetString(key);
}

bool StoreText(std::string_view key, std::string_view text) {
  SettingsStore* store = SettingsStore::Current();
  if (store == nullptr) return false;
  store->SetString(key, text);
  return true;
}

Error StoredError(std::string_view key, std::string_view problem) {
  return MakeError("stored value under \"" + std::string(key) + "\" " + std::string(problem));
}

template <class T, class Format>
bool SetValueList(std::string_view key, const std::vector<T>& values, Format format) {
  if (values.empty()) return false;
  return StoreText(key, Join(values, kValueSeparator, format));
}

// An empty piece ("2||4") is not a value, so it fails like any other text that is not one.
template <class T, class Parse>
Result<std::vector<T>> GetValueList(std::string_view key, Parse parse, std::string_view expected) {
  std::optional<std::string> text = StoredText(key);
  if (!text) return std::vector<T>();
  std::vector<T> values;
  std::vector<std::string> pieces = Split(*text, kValueSeparator);
  for (size_t i = 0; i < pieces.size(); ++i) {
    std::optional<T> value = parse(pieces[i]);
    if (!value) {
      // The index counts from 0, so "1|x|3" reports piece 1, and the values already parsed are
      // dropped with the rest.
      return StoredError(key, "has piece " + std::to_string(i) + " that is not " + std::string(expected));
    }
    values.push_back(*value);
  }
  return values;
}

}  // namespace

Error PrefsUtil::StoredError(std::string_view key, std::string_view problem) {
  // The qx:: prefix picks the free function above; without it the name would find this member and
  // call itself without end.
  return qx::StoredError(key, problem);
}

bool PrefsUtil::WriteText(std::string_view key, std::string_view text) { return StoreText(key, text); }

std::optional<std::string> PrefsUtil::ReadText(std::string_view key) { return StoredText(key); }

bool PrefsUtil::SetStringArray(std::string_view key, char separator, const std::vector<std::string>& values) {
  if (values.empty()) return false;
  return StoreText(key, Join(values, separator, [](const std::string& value) { return value; }));
}

bool PrefsUtil::SetStringArray(std::string_view key, const std::vector<std::string>& values) {
  return SetStringArray(key, kLineSeparator, values);
}

// Splits at newlines whatever separator the list was written with, so "a" and "b" stored with a
// comma come back as the single string "a,b".
std::vector<std::string> PrefsUtil::GetStringArray(std::string_view key) {
  std::optional<std::string> text = StoredText(key);
  return text ? Split(*text, kLineSeparator) : std::vector<std::string>();
}

bool PrefsUtil::SetIntArray(std::string_view key, const std::vector<int>& values) {
  return SetValueList(key, values, FormatNumber<int>);
}

Result<std::vector<int>> PrefsUtil::GetIntArray(std::string_view key) {
  return GetValueList<int>(key, ParseNumber<int>, "a decimal integer");
}

bool PrefsUtil::SetFloatArray(std::string_view key, const std::vector<float>& values) {
  return SetValueList(key, values, FormatNumber<float>);
}

Result<std::vector<float>> PrefsUtil::GetFloatArray(std::string_view key) {
  return GetValueList<float>(key, ParseNumber<float>, "a decimal number");
}

bool PrefsUtil::SetBoolArray(std::string_view key, const std::vector<bool>& values) {
  return SetValueList(key, values, [](bool value) { return std::string(value ? "True" : "False"); });
}

Result<std::vector<bool>> PrefsUtil::GetBoolArray(std::string_view key) {
  return GetValueList<bool>(key, ParseBool, "True or False");
}

Result<std::optional<nlohmann::json>> PrefsUtil::ReadJson(std::string_view key) {
  std::optional<std::string> text = StoredText(key);
  if (!text) return std::optional<nlohmann::json>();
  // With exceptions off, unreadable text comes back as a discarded value instead of a throw. The
  // text "null" is valid JSON, so it returns a present value holding null, not the none of a
  // missing key.
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return StoredError(key, "is not JSON text");
  return std::optional<nlohmann::json>(std::move(json));
}

Result<std::vector<uint8_t>> PrefsUtil::DecodeStoredBase64(std::string_view key, std::string_view text) {
  Result<std::vector<uint8_t>> bytes = Base64Decode(text);
  if (!bytes) return StoredError(key, "is not Base64: " + bytes.error());
  return bytes;
}

template <class Map>
static bool SetBinaryMap(std::string_view key, const Map& map) {
  Result<std::vector<uint8_t>> bytes = EncodeBinaryMap(map);
  // StoreText runs only after the encoding succeeded, so a failed one never touches the stored
  // text.
  return bytes && StoreText(key, Base64Encode(*bytes));
}

bool PrefsUtil::SetBinary(std::string_view key, const StringIntMap& map) { return SetBinaryMap(key, map); }
bool PrefsUtil::SetBinary(std::string_view key, const StringIntListMap& map) {
  return SetBinaryMap(key, map);
}

Result<std::vector<uint8_t>> PrefsUtil::ObjectToBytes(const StringIntMap& map) {
  return EncodeBinaryMap(map);
}
Result<std::vector<uint8_t>> PrefsUtil::ObjectToBytes(const StringIntListMap& map) {
  return EncodeBinaryMap(map);
}

// The result can hold either kind of map; the typed overload in the header picks out the requested
// one or returns an error.
Result<BinaryMap> PrefsUtil::BytesToObject(std::span<const uint8_t> bytes) { return DecodeBinaryMap(bytes); }

}  // namespace qx
