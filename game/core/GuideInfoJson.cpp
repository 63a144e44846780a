/*
 * Converts the tutorial state to its stored JSON and back. Writing walks the map and nests each
 * step's catalogue row inside its guide object; reading goes down the same shape, from the keyed
 * object through GuideFromJson to StepFromJson, and checks members on the way. The first bad value
 * ends the whole read and its error is passed up, so the caller gets a map or one message, not a
 * partial map.
 */
#include "game/core/GuideInfoJson.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <system_error>

namespace qx {
namespace {

using nlohmann::json;

// These names are the stored format: after a rename, data saved under the old name fails as a
// missing member, or for the template path reads as absent.
constexpr const char* kId = "Id";
// PlayerDataStore.cpp looks this member up by its own literal, so the two must change together.
constexpr const char* kGuideState = "GuideState";
constexpr const char* kStaticData = "StaticData";
constexpr const char* kOrder = "Order";
constexpr const char* kStartTrigger = "StartTrigger";
constexpr const char* kFinishTrigger = "FinishTrigger";
constexpr const char* kTemplatePath = "TemplatePath";
constexpr const char* kTarget = "Target";
constexpr const char* kNextIds = "NextIds";

json StepToJson(const GuideStaticData& step) {
  json out = json::object();
  out[kId] = step.Id;
  out[kOrder] = step.Order;
  // The number is what is stored, so renumbering an enumerator changes the meaning of data already
  // saved.
  out[kStartTrigger] = static_cast<int>(step.StartTrigger);
  out[kFinishTrigger] = static_cast<int>(step.FinishTrigger);
  if (step.TemplatePath) out[kTemplatePath] = *step.TemplatePath;
  out[kTarget] = static_cast<int>(step.Target);
  out[kNextIds] = step.NextIds;
  return out;
}

// `where` is the guide's key in the stored map. Key 3 with a bad Order gives: guide "3": member
// "Order" must be a whole number.
Error MemberError(std::string_view where, std::string_view member, std::string_view expected) {
  return MakeError("guide \"" + std::string(where) + "\": member \"" + std::string(member) + "\" must be " +
                   std::string(expected));
}

// Unsigned values come first because is_number_integer() is true for them too, and one above the
// long long range would turn negative in the second read. 2147483647 passes, 2147483648 fails, and
// 3.0 fails as a floating-point number.
bool FitsInt(const json& value) {
  if (value.is_number_unsigned()) return value.get<unsigned long long>() <= std::numeric_limits<int>::max();
  if (!value.is_number_integer()) return false;
  const long long number = value.get<long long>();
  return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

Result<int> ReadInt(const json& object, const char* member, std::string_view where) {
  const auto it = object.find(member);
  if (it == object.end() || !FitsInt(*it)) return MemberError(where, member, "a whole number");
  return it->get<int>();
}

// Checks a range only, so the enumerators must run from 0 to `last` without gaps.
template <class Enum>
Result<Enum> ReadEnum(const json& object, const char* member, std::string_view where, Enum last) {
  Result<int> number = ReadInt(object, member, where);
  // The test of `number` must come first, as the others dereference it. ReadInt's own message is
  // replaced by the one with the range.
  if (!number || *number < 0 || *number > static_cast<int>(last)) {
    return MemberError(where, member, "a number from 0 to " + std::to_string(static_cast<int>(last)));
  }
  return static_cast<Enum>(*number);
}

Result<std::vector<int>> ReadIntList(const json& object, const char* member, std::string_view where) {
  const auto it = object.find(member);
  if (it == object.end() || !it->is_array()) return MemberError(where, member, "an array of whole numbers");
  std::vector<int> numbers;
  // One bad element refuses the whole list; an empty array is a valid empty list.
  for (const json& value : *it) {
    if (!FitsInt(value)) return MemberError(where, member, "an array of whole numbers");
    numbers.push_back(value.get<int>());
  }
  return numbers;
}

// A missing or null path is absent; an empty text stays an empty text.
Result<std::optional<std::string>> ReadOptionalString(const json& object, const char* member,
                                                      std::string_view where) {
  const auto it = object.find(member);
  if (it == object.end() || it->is_null()) return std::optional<std::string>{};
  if (!it->is_string()) return MemberError(where, member, "a text");
  return std::optional<std::string>{it->get<std::string>()};
}

Result<GuideStaticData> StepFromJson(const json& object, std::string_view where) {
  if (!object.is_object()) return MemberError(where, kStaticData, "an object");
  GuideStaticData step;
  Result<int> id = ReadInt(object, kId, where);
  if (!id) return Error{id.error()};
  step.Id = *id;
  Result<int> order = ReadInt(object, kOrder, where);
  if (!order) return Error{order.error()};
  step.Order = *order;
  // EnterFire is passed as the highest trigger. A trigger added after it must take its place here
  // and for the finish trigger, or its stored number is refused.
  Result<GuideTrigger> start = ReadEnum(object, kStartTrigger, where, GuideTrigger::EnterFire);
  if (!start) return Error{start.error()};
  step.StartTrigger = *start;
  Result<GuideTrigger> finish = ReadEnum(object, kFinishTrigger, where, GuideTrigger::EnterFire);
  if (!finish) return Error{finish.error()};
  step.FinishTrigger = *finish;
  Result<std::optional<std::string>> path = ReadOptionalString(object, kTemplatePath, where);
  if (!path) return Error{path.error()};
  step.TemplatePath = *path;
  Result<GuideTarget> target = ReadEnum(object, kTarget, where, GuideTarget::PlayCtrlPanel);
  if (!target) return Error{target.error()};
  step.Target = *target;
  Result<std::vector<int>> nextIds = ReadIntList(object, kNextIds, where);
  if (!nextIds) return Error{nextIds.error()};
  step.NextIds = *nextIds;
  return step;
}

Result<GuideInfo> GuideFromJson(const json& object, std::string_view where) {
  if (!object.is_object()) return MakeError("guide \"" + std::string(where) + "\" must be an object");
  GuideInfo guide;
  Result<int> id = ReadInt(object, kId, where);
  if (!id) return Error{id.error()};
  guide.Id = *id;
  Result<GuideStateType> state = ReadEnum(object, kGuideState, where, GuideStateType::WaitFinished);
  if (!state) return Error{state.error()};
  guide.GuideState = *state;
  const auto staticData = object.find(kStaticData);
  if (staticData == object.end()) return MemberError(where, kStaticData, "an object");
  Result<GuideStaticData> step = StepFromJson(*staticData, where);
  if (!step) return Error{step.error()};
  guide.StaticData = *step;
  return guide;
}

}  // namespace

json GuideInfoMapToJson(const GuideInfoMap& guides) {
  json out = json::object();
  for (const auto& [id, guide] : guides) {
    // Nested pairs that start with a string make nlohmann build an object here, not an array.
    out[std::to_string(id)] = json{{kId, guide.Id},
                                   {kGuideState, static_cast<int>(guide.GuideState)},
                                   {kStaticData, StepToJson(guide.StaticData)}};
  }
  return out;
}

Result<GuideInfoMap> GuideInfoMapFromJson(const json& stored) {
  if (!stored.is_object()) return MakeError("guide states must be a JSON object keyed by step id");
  GuideInfoMap guides;
  for (const auto& [key, value] : stored.items()) {
    int id = 0;
    const char* end = key.data() + key.size();
    const auto [stop, status] = std::from_chars(key.data(), end, id);
    // from_chars stops at the first character it can't use, so "3x" fails on `stop`, while an
    // empty key or one too large for int fails on `status`.
    if (status != std::errc{} || stop != end) {
      return MakeError("guide key \"" + key + "\" must be a step id in decimal");
    }
    Result<GuideInfo> guide = GuideFromJson(value, key);
    if (!guide) return Error{guide.error()};
    // emplace keeps the first entry of an id: "01" and "1" both parse to 1, and "01" comes first
    // in key order.
    guides.emplace(id, std::move(*guide));
  }
  return guides;
}

}  // namespace qx
