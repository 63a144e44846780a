#pragma once
// A named clip of keyframe curves over local position, rotation (Euler degrees), scale and the active
// flag of an object and of objects below it. A clip is a resource: "Turrets/Clips/Cannon_Fire" reads
// assets/Turrets/Clips/Cannon_Fire.anim.json:
//
//   {"name": "Cannon_Fire",            optional; the file's name otherwise
//    "length": 0.3,                    optional; the last key's time otherwise
//    "wrapMode": "Once",               "Once" (the default), "Loop" or "PingPong"
//    "curves": [{"path": "Turret", "property": "localPosition.z", "keys": [[0, 0], [0.1, -0.2], [0.3, 0]]}]}
//
// "path" is a "/"-separated path of child names below the animated object, "" for the object itself.
// Properties: localPosition.x/.y/.z, localEulerAngles.x/.y/.z, localScale.x/.y/.z and active (on above 0.5).
// Keys are curve keys (engine/anim/AnimationCurve.h).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/assets/Resources.h"
#include "engine/core/Result.h"

namespace qx {

enum class AnimationWrapMode { Once, Loop, PingPong };

enum class AnimatedProperty {
  LocalPositionX,
  LocalPositionY,
  LocalPositionZ,
  LocalEulerAnglesX,
  LocalEulerAnglesY,
  LocalEulerAnglesZ,
  LocalScaleX,
  LocalScaleY,
  LocalScaleZ,
  Active,
};

struct AnimationClipCurve {
  std::string path;
  AnimatedProperty property = AnimatedProperty::LocalPositionX;
  AnimationCurve curve;
};

class AnimationClip : public Asset {
 public:
  std::string name;
  float length = 0.0f;  // seconds
  AnimationWrapMode wrapMode = AnimationWrapMode::Once;
  std::vector<AnimationClipCurve> curves;

  // Reads the file form above; errors name `fileName` and the place in the file.
  static Result<std::shared_ptr<AnimationClip>> Parse(std::string_view text, std::string_view fileName,
                                                      std::string_view defaultName);
};

}  // namespace qx
