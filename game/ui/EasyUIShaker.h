#pragma once
// Shakes its object briefly whenever "EventShakeUI" is raised (a reward that cannot be claimed yet).
// It listens from its first start until it is destroyed, so a shaker whose object was never active does
// not react. Its object's rest position is the local origin.

#include "engine/core/Component.h"
#include "game/ui/UIShake.h"

namespace qx {

class EasyUIShaker : public Component {
 public:
  float ShakeDuration = 0.2f;  // seconds
  float ShakeLevel = 10.0f;    // local units

  ~EasyUIShaker() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnShakeUI();
  bool isShaking() const { return shake_.isShaking(); }

 private:
  void StopListening();

  UIShake shake_;
  bool listening_ = false;
};

}  // namespace qx
