/*
 * Reads the JSON text of an advert callback into a placement or an error. Bad input is not
 * reported by exception: it adds a sentence to a list of oddities and a default stands in for the
 * value. ParsePlacement and ParseError get the object from ReadObject, then fetch entries with
 * ReadText and ReadInteger, which both look up their key through Entry. One list is passed through
 * the whole call, so the sentences stand in reading order.
 */
#include "game/core/AdPayload.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace qx {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kPlacementName = "placement_name";
constexpr std::string_view kRewardName = "placement_reward_name";
constexpr std::string_view kRewardAmount = "placement_reward_amount";
constexpr std::string_view kErrorCode = "error_code";
constexpr std::string_view kErrorDescription = "error_description";

using Oddities = std::vector<std::string>;

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

// The payload as a JSON object with at least one entry, or nothing.
std::optional<Json> ReadObject(std::string_view payload, Oddities& oddities) {
  // Checked before parsing, so an oversized payload costs no parse.
  if (payload.size() > kMaxAdPayloadBytes) {
    oddities.push_back("payload of " + std::to_string(payload.size()) + " bytes is longer than the " +
                       std::to_string(kMaxAdPayloadBytes) + " read");
    return std::nullopt;
  }
  Json value = Json::parse(payload.begin(), payload.end(), nullptr, /*allow_exceptions=*/false);
  // With exceptions off, malformed text, including empty text, comes back as a discarded value.
  if (value.is_discarded() || !value.is_object()) {
    oddities.push_back("payload is not a JSON object");
    return std::nullopt;
  }
  if (value.empty()) {
    oddities.push_back("payload is an empty JSON object");
    return std::nullopt;
  }
  return value;
}

// The entry under key, or null after naming why there is none.
const Json* Entry(const Json& object, std::string_view key, Oddities& oddities) {
  auto it = object.find(std::string(key));
  if (it == object.end()) {
    oddities.push_back(Quoted(key) + " is missing");
    return nullptr;
  }
  if (it->is_null()) {
    oddities.push_back(Quoted(key) + " is null");
    return nullptr;
  }
  // Points into `object`, so the result must not outlive it.
  return &*it;
}

std::string ReadText(const Json& object, std::string_view key, Oddities& oddities) {
  const Json* value = Entry(object, key, oddities);
  if (!value) return {};
  if (value->is_string()) return value->get<std::string>();
  // A number or a flag is taken in its JSON text form; a list or an object is not text.
  if (value->is_number() || value->is_boolean()) return value->dump();
  oddities.push_back(Quoted(key) + " is not text");
  return {};
}

// Accepts a whole number with blanks around it and one optional sign: " +42 " gives 42, while
// "4x", "+" and "+-5" give nothing.
std::optional<int64_t> ParseIntegerText(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  const bool plus = text.front() == '+';
  // from_chars reads a minus but no plus, so the plus is removed first.
  if (plus) text.remove_prefix(1);
  if (text.empty() || text.front() == '+' || (plus && text.front() == '-')) return std::nullopt;
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Tested before the range error: a very long number followed by letters is not an integer,
  // rather than one out of range.
  if (end != text.data() + text.size()) return std::nullopt;
  // Too long for 64 bits is out of the 32-bit range all the same.
  if (error == std::errc::result_out_of_range) return std::numeric_limits<int64_t>::max();
  if (error != std::errc()) return std::nullopt;
  return value;
}

// Takes JSON integers, floats without a fraction and numbers in text; flags, lists and objects
// give the fallback.
int32_t ReadInteger(const Json& object, std::string_view key, int32_t fallback, Oddities& oddities) {
  const Json* value = Entry(object, key, oddities);
  if (!value) return fallback;
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  std::optional<int64_t> number;
  bool outOfRange = false;
  // Must come before the next branch, since is_number_integer is also true for unsigned values.
  // The range is compared before the cast, as a value above the signed 64-bit maximum would turn
  // negative.
  if (value->is_number_unsigned()) {
    const auto unsignedValue = value->get<uint64_t>();
    outOfRange = unsignedValue > static_cast<uint64_t>(kMax);
    if (!outOfRange) number = static_cast<int64_t>(unsignedValue);
  } else if (value->is_number_integer()) {
    number = value->get<int64_t>();
  } else if (value->is_number_float()) {
    const double real = value->get<double>();
    // 3.0 is taken as 3, while 2.5 leaves `number` empty and is reported as not an integer.
    if (std::trunc(real) == real) {
      // A double holds both 32-bit limits exactly. The test precedes the cast, which is undefined
      // for a value that does not fit.
      outOfRange = real < static_cast<double>(kMin) || real > static_cast<double>(kMax);
      if (!outOfRange) number = static_cast<int64_t>(real);
    }
  } else if (value->is_string()) {
    number = ParseIntegerText(value->get_ref<const std::string&>());
  }
  // Catches what the signed and text branches let through, such as "3000000000".
  if (number && (*number < kMin || *number > kMax)) outOfRange = true;
  // Comes before the test for an empty `number`: the unsigned and float branches leave it empty
  // when out of range, and would otherwise be reported with the wrong reason.
  if (outOfRange) {
    oddities.push_back(Quoted(key) + " is out of the 32-bit range");
    return fallback;
  }
  if (!number) {
    oddities.push_back(Quoted(key) + " is not an integer");
    return fallback;
  }
  return static_cast<int32_t>(*number);
}

}  // namespace

PlacementPayload ParsePlacement(std::string_view payload) {
  PlacementPayload result;
  std::optional<Json> object = ReadObject(payload, result.oddities);
  // The placement stays empty here, which tells an unusable payload from one with missing entries.
  if (!object) return result;
  AdPlacement placement;
  placement.rewardAmount = ReadInteger(*object, kRewardAmount, 0, result.oddities);
  placement.rewardName = ReadText(*object, kRewardName, result.oddities);
  placement.placementName = ReadText(*object, kPlacementName, result.oddities);
  result.placement = std::move(placement);
  return result;
}

ErrorPayload ParseError(std::string_view payload) {
  ErrorPayload result;
  // An empty error payload gives the default error without an oddity; ParsePlacement reports an
  // empty payload.
  if (payload.empty()) return result;
  std::optional<Json> object = ReadObject(payload, result.oddities);
  if (!object) return result;
  // A missing or unreadable code becomes -1, so it cannot be mistaken for a sent code of 0.
  result.error.code = ReadInteger(*object, kErrorCode, -1, result.oddities);
  result.error.description = ReadText(*object, kErrorDescription, result.oddities);
  return result;
}

}  // namespace qx
