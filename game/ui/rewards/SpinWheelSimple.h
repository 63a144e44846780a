#pragma once
// The display-only wheel on the win panel: the eight slices of the sector table with the amount the real
// wheel would multiply, and the same lamp marquee, as an invitation to open the real wheel. No arrow, no
// spin, no video.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/PanelHooks.h"
#include "game/ui/rewards/WheelFace.h"

namespace qx {

class SpinWheelSimple : public Component, public SimpleSpinHook {
 public:
  Ref<Object> chunksParent;

  SpinWheelSimple();

  // The level reward: what a multiplier slice shows.
  void Init(int amount) override;
  void WheelAnimation(bool on) { face_.WheelAnimation(on); }
  const WheelFace& face() const { return face_; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  WheelFace face_;
  int amount_ = 0;
};

}  // namespace qx
