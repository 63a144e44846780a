#pragma once
// The brief shake of a UI object, shared by the shops and EasyUIShaker: while it runs, every frame puts
// the object at a random point inside a sphere of the shake level's radius around its rest position (the
// local origin); once the duration has passed since the last start, the object is back at the origin.
// Times are game seconds (Time::time); the level is in the object's local units.

namespace qx {

class Transform;

class UIShake {
 public:
  // Starts a shake, or restarts the timer of a running one.
  void Start(double now);
  // One frame of the shake; nothing while none runs.
  void Update(double now, float duration, float level, Transform& target);
  // Ends a shake at once and puts the object back at rest.
  void Reset(Transform& target);
  bool isShaking() const { return isShaking_; }
  double startTime() const { return shakeStartTime_; }

 private:
  bool isShaking_ = false;
  double shakeStartTime_ = 0.0;
};

}  // namespace qx
