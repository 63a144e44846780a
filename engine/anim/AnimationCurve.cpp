/*
 * Builds curves, samples them and converts them to and from JSON. FromJson accepts only keys whose
 * times never go backwards, and Evaluate relies on that order because it finds the surrounding
 * pair by binary search. Linear goes straight to the constructor, which checks nothing, so its
 * caller must pass the earlier point first.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>
#include "engine/assets/JsonNumber.h"

namespace qx {

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  const float span = timeEnd - timeStart;
  // Two points at the same time get slope 0 instead of a division by zero.
  const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
  return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // The negated test also sends a NaN time here, so it never reaches the search.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The first key after `time`; it exists and is not the first, by the two tests above.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& key) { return t < key.time; });
  // With ordered keys a.time <= time < b.time. Where inner keys share a time, the last of them is
  // `a`, so the curve jumps there.
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Tangents are per second while s runs from 0 to 1, hence the factor span. Linear(0, 0, 2, 1) at
  // time 0.5 has s = 0.25 and slope 0.5: 0.140625 + 0.15625 - 0.046875 = 0.25.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

Result<AnimationCurve> AnimationCurve::FromJson(const nlohmann::json& value) {
  if (!value.is_array())
    return MakeError("a curve must be a list of keys [time, value, inTangent, outTangent]");
  std::vector<Keyframe> keys;
  keys.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    const auto& entry = value[i];
    const std::string where = "curve key " + std::to_string(i);
    if (!entry.is_array() || (entry.size() != 2 && entry.size() != 4)) {
      return MakeError(where + ": expected [time, value] or [time, value, inTangent, outTangent]");
    }
    // A two-number key keeps tangents of 0, so the curve is flat where it meets that key.
    float numbers[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    for (size_t j = 0; j < entry.size(); ++j) {
      if (!JsonToFloat(entry[j], numbers[j]))
        return MakeError(where + ": expected numbers only, finite and within the float range");
    }
    // Equal times pass; they make a step.
    if (!keys.empty() && numbers[0] < keys.back().time) {
      return MakeError(where + ": time " + std::to_string(numbers[0]) + " comes before the previous key's");
    }
    keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
  }
  return AnimationCurve(std::move(keys));
}

nlohmann::json AnimationCurve::ToJson() const {
  nlohmann::json list = nlohmann::json::array();
  for (const Keyframe& key : keys_) list.push_back({key.time, key.value, key.inTangent, key.outTangent});
  return list;
}

}  // namespace qx
