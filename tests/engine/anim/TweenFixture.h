#pragma once
// An engine with one object to tween and a clock stepped in frames of 1/16 s, which add up exactly, so
// the times the tween tests name are exact.

#include "engine/anim/TweenSystem.h"
#include "tests/support/EngineFixture.h"

namespace qx::test {

class TweenFixture : public EngineFixture {
 protected:
  static constexpr float kFrame = 1.0f / 16.0f;

  void SetUp() override {
    EngineFixture::SetUp();
    object_ = &scene().CreateObject("Mover");
  }
  Transform& mover() { return object_->transform(); }
  // Steps whole frames until `seconds` have passed since the test began.
  void StepTo(float seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f) - framesDone_;
    StepFrames(frames, kFrame);
    framesDone_ += frames;
  }
  size_t playing() { return engine().GetSystem<TweenSystem>()->playingCount(); }

  Object* object_ = nullptr;

 private:
  int framesDone_ = 0;
};

}  // namespace qx::test
