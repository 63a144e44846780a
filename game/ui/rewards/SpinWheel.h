#pragma once
// The reward wheel on its panel "SpinWheelPanel" (the component sits on the panel). Each spin is paid by
// one rewarded video, asked for as soon as the panel shows and again by the spin control; the video's
// reward draws one of the eight slices, turns the arrow along the easing curve onto it, blinks it and pays
// it through the messenger (diamonds, a bonus super fire or a cannon trial). Lamps run a marquee while it
// waits.
//
// Open it with Open(amount, onClosed, mode), or show the panel and call Init in the same frame: the
// opening's video is asked for at the end of that frame, so it carries the names of the mode given.

#include <functional>
#include <optional>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/core/AdRecords.h"
#include "game/ui/rewards/WheelFace.h"
#include "game/ui/rewards/WheelRules.h"

namespace qx {

class Text;

class SpinWheel : public Component, public SpinWheelHook {
 public:
  Ref<Object> chunksParent;
  Ref<Object> Arrow;
  AnimationCurve animationCurve = AnimationCurve::Linear(0, 0, 1, 1);
  Ref<Object> DiamondEffectPoint;  // where the flying diamonds start
  Ref<Object> MessagePanel;
  Ref<Object> MessageImgSkill;
  Ref<Object> MessageImgDiamond;
  Ref<Object> MessageImgCannon;
  Ref<Text> MessageTextContent;
  Ref<Text> TextNext;
  Ref<Object> BtnBack;
  Ref<Object> TextSuperFireReady;
  Ref<Object> TextTrialCannon;
  Ref<Object> EffectReward;

  SpinWheel();
  ~SpinWheel() override;

  // The wheel of the scene, looked up on first use; null when the scene has none. A reload of the scene
  // forgets the old one.
  static SpinWheel* Instance();

  // The amount a multiplier slice multiplies, the callback run when the player closes the wheel (a null
  // one keeps the previous) and the mode whose names the videos carry.
  void Init(int amount, std::function<void()> onClosed, SpinWheelMode mode) override;
  // Init, then shows the panel.
  void Open(int amount, std::function<void()> onClosed, SpinWheelMode mode);

  void OnClickStartSpin();
  void OnClickBack();
  // Pays the drawn slice once more and hides the message panel; no control of the shipped panel calls it.
  void OnClickReward();
  void WheelAnimation(bool on) { face_.WheelAnimation(on); }

  int SelectedReward() const { return selectedReward_; }
  void SetSelectedReward(int index);
  bool isSpinning() const { return isSpinning_; }
  int baseAmount() const { return baseAmount_; }
  SpinWheelMode mode() const { return mode_; }
  int spinDuration() const { return spinDuration_; }
  const WheelFace& face() const { return face_; }

  // The video callbacks.
  void OnSpinVideoRewarded(std::optional<AdPlacement> placement);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  const SpinWheelSetup* setup() const;
  void StartSpin();
  Routine RotateArrow(float duration, float target);
  void OnSpinEnd();
  void GiveReward();
  void Pulse(const Ref<Object>& target);

  WheelFace face_;
  bool isSpinning_ = false;
  int selectedReward_ = 0;
  int spinDuration_ = 0;
  int baseAmount_ = 0;
  SpinWheelMode mode_ = SpinWheelMode::LevelWin;
  std::function<void()> onWheelClosed_;
  static inline SpinWheel* instance_ = nullptr;
};

}  // namespace qx
