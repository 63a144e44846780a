/*
 * Turns the JSON text of the sector table into a checked SpinWheelSetup, or into an error that
 * tells where the text is wrong. FromJsonText reads the rows through ReadRow and the numbers
 * through ReadCount, and stops at the first problem it reports, so no partly filled table gets
 * out. Instance loads the resource once and keeps the outcome. Code that receives a table from
 * here can count on exactly kRows rows and a duration of at least 1 second.
 */
#include "game/ui/rewards/SpinWheelSetup.h"

#include <algorithm>
#include <array>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "game/core/GameConfig.h"

namespace qx {
namespace {

constexpr std::string_view kResourcePath = "FortuneWheelSetup";

constexpr std::array<std::pair<std::string_view, RewardType>, 5> kTypeNames{{
    {"Diamond", RewardType::Diamond},
    {"SuperFire", RewardType::SuperFire},
    {"Cannon", RewardType::Cannon},
    {"DiamondRatio", RewardType::DiamondRatio},
    {"DiamondCollectionRatio", RewardType::DiamondCollectionRatio},
}};

// The match is exact, upper and lower case included; an unknown name gives no type, and ReadRow
// turns that into an error.
std::optional<RewardType> TypeNamed(std::string_view name) {
  for (const auto& [known, type] : kTypeNames) {
    if (known == name) return type;
  }
  return std::nullopt;
}

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Accepts whole numbers from 0 to 1,000,000. A value written as 3.0 is a floating-point number in
// JSON terms here and is refused.
Result<int> ReadCount(const nlohmann::json& object, const char* key, const std::string& where) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_number_integer()) {
    return MakeError(where + ": \"" + key + "\" must be a whole number");
  }
  // Read as 64 bits so that a number too large for int meets the range check before it is
  // narrowed.
  const auto value = found->get<int64_t>();
  if (value < 0 || value > 1'000'000) return MakeError(where + ": \"" + key + "\" is out of range");
  return static_cast<int>(value);
}

Result<RewardItem> ReadRow(const nlohmann::json& row, int index) {
  const std::string where = "row " + std::to_string(index);
  if (!row.is_object()) return MakeError(where + " is not an object");
  RewardItem item;
  const auto type = row.find("rewardType");
  if (type == row.end() || !type->is_string() || !TypeNamed(type->get<std::string>())) {
    return MakeError(where + ": unknown \"rewardType\"");
  }
  item.rewardType = *TypeNamed(type->get<std::string>());
  // Required for all reward types, even for a super fire, whose payout does not use it.
  auto quantity = ReadCount(row, "rewardQuantity", where);
  if (!quantity) return MakeError(quantity.error());
  item.rewardQuantity = quantity.value();
  // A missing sprite or id becomes an empty string instead of an error; the id is checked below
  // only for the types that pay by id.
  item.rewardSprite = row.value("rewardSprite", std::string());
  item.rewardId = row.value("rewardId", std::string());
  if (item.rewardType == RewardType::SuperFire && !Holds(GameConfig::SuperFireIds, item.rewardId)) {
    return MakeError(where + ": super fire \"" + item.rewardId + "\" is not in the catalogue");
  }
  if (item.rewardType == RewardType::Cannon && !Holds(GameConfig::CannonIds, item.rewardId)) {
    return MakeError(where + ": cannon \"" + item.rewardId + "\" is not in the catalogue");
  }
  // A zero here would mean a trial of no sub-levels or a multiplier that wipes out the amount. A
  // plain Diamond row may hold zero.
  if ((item.rewardType == RewardType::Cannon || item.rewardType == RewardType::DiamondRatio) &&
      item.rewardQuantity == 0) {
    return MakeError(where + ": \"rewardQuantity\" must be at least 1");
  }
  return item;
}

}  // namespace

Result<SpinWheelSetup> SpinWheelSetup::FromJsonText(std::string_view text) {
  // The last argument turns off exceptions: malformed text comes back as a discarded value, which
  // the next line tests.
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return MakeError("not a JSON object");
  const auto rows = document.find("rewarItem");
  if (rows == document.end() || !rows->is_array()) return MakeError("\"rewarItem\" must be a list");
  if (rows->size() != kRows) {
    return MakeError("\"rewarItem\" holds " + std::to_string(rows->size()) + " rows; the wheel has " +
                     std::to_string(kRows) + " slices");
  }
  SpinWheelSetup setup;
  for (int i = 0; i < kRows; ++i) {
    // The index counts from zero, so an error in the third entry of the list is reported as "row
    // 2".
    auto row = ReadRow((*rows)[static_cast<size_t>(i)], i);
    if (!row) return MakeError(row.error());
    setup.rewarItem.push_back(std::move(row.value()));
  }
  auto speed = ReadCount(document, "speed", "table");
  auto shortest = ReadCount(document, "spinDurationMin", "table");
  auto longest = ReadCount(document, "spinDurationMax", "table");
  if (!speed) return MakeError(speed.error());
  if (!shortest) return MakeError(shortest.error());
  if (!longest) return MakeError(longest.error());
  // Equal bounds are accepted and give a fixed duration. With 4 and 6 the spin lasts 4 or 5
  // seconds, since the upper bound is not drawn.
  if (shortest.value() < 1 || longest.value() < shortest.value()) {
    return MakeError("table: the spin lasts from \"spinDurationMin\" (at least 1) up to \"spinDurationMax\"");
  }
  setup.speed = speed.value();
  setup.spinDurationMin = shortest.value();
  setup.spinDurationMax = longest.value();
  return setup;
}

const Result<SpinWheelSetup>& SpinWheelSetup::Instance() {
  // A function-local static is initialised once, so a failure is kept as well: a missing or
  // refused file is not tried again until the program restarts.
  static const Result<SpinWheelSetup> instance = []() -> Result<SpinWheelSetup> {
    auto file = Resources::Load<TextAsset>(kResourcePath);
    if (!file) return MakeError(file.error());
    auto setup = FromJsonText(file.value()->text);
    if (!setup) return MakeError(std::string(kResourcePath) + ": " + setup.error());
    return setup;
  }();
  return instance;
}

}  // namespace qx
