#pragma once
// A value that follows a target like a critically damped spring: quick at first, slowing as it
// arrives, never passing it. Used for the scroll views' settling and the tutorial's spotlight.

namespace qx {

// One step of `deltaTime` seconds from `current` toward `target`, taking about `smoothTime` seconds in
// all; `velocity` carries the speed from one step to the next. A step of 0 or less changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace qx
