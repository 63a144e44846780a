#pragma once
// The panels the main UI controller opens but other screens build: each panel's component implements
// one of these, and GameUI finds it on the panel it shows (a scene reference), so GameUI includes none
// of them. A panel that is missing, or has no such component, is not opened and nothing else changes.

#include <cstdint>
#include <functional>

namespace qx {

struct RewardData;

enum class SpinWheelMode : int32_t { LevelWin = 0, CollectionDiamond = 1 };

// The reward wheel on SpinWheelPanel. GameUI activates the panel, then calls Init.
class SpinWheelHook {
 public:
  virtual ~SpinWheelHook() = default;
  // amount: the base of every slice; onClosed replaces the close callback unless it is empty.
  virtual void Init(int amount, std::function<void()> onClosed, SpinWheelMode mode) = 0;
};

// The display-only wheel of the win panel (SimpleSpin); every slice shows the amount.
class SimpleSpinHook {
 public:
  virtual ~SimpleSpinHook() = default;
  virtual void Init(int amount) = 0;
};

// PanelTrialSuperCannon: chooses and shows its offer when GameUI has activated it.
class TrialSuperCannonHook {
 public:
  virtual ~TrialSuperCannonHook() = default;
  virtual void Init() = 0;
};

// The rate-us panel (CommentPanel), initialised when GameUI has shown it.
class RatePanelHook {
 public:
  virtual ~RatePanelHook() = default;
  virtual void Init() = 0;
};

// The reward menu's popup for a collection reward (it also hears "EventShowCollectionReward").
class RewardMenuHook {
 public:
  virtual ~RewardMenuHook() = default;
  virtual void ShowReward(const RewardData& reward) = 0;
};

}  // namespace qx
