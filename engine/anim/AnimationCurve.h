#pragma once
// A curve of keyframes: value against time, each key with the slopes the curve has on arriving at it
// and on leaving it. Between two keys the curve is the cubic Hermite spline of their values and slopes;
// before the first key and after the last it holds their values.
//
// In a file a curve is a list of keys, each [time, value] or [time, value, inTangent, outTangent], in
// time order: [[0, 0, 0, 2], [1, 1, 0, 0]].

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldCodec.h"
#include "engine/core/Result.h"

namespace qx {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   // slope (value per second) arriving at the key
  float outTangent = 0.0f;  // slope leaving it
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {}
  // A straight line between two points, flat outside.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

  // 0 for a curve without keys.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  // The time of the last key; 0 without keys.
  float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  // Reads the file form above. Keys out of time order or with a number that is not finite are refused.
  static Result<AnimationCurve> FromJson(const nlohmann::json& value);
  nlohmann::json ToJson() const;

 private:
  std::vector<Keyframe> keys_;
};

template <>
struct FieldCodec<AnimationCurve> {
  static Status Read(const nlohmann::json& value, AnimationCurve& out, FieldReadContext&) {
    auto curve = AnimationCurve::FromJson(value);
    if (!curve) return MakeError(curve.error());
    out = std::move(curve.value());
    return Ok();
  }
  static nlohmann::json Write(const AnimationCurve& value, const FieldWriteContext&) {
    return value.ToJson();
  }
};

}  // namespace qx
