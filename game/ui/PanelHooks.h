#pragma once
// How the main UI controller reaches the panels it opens without knowing their types: a panel's
// component implements the hook, and the controller finds it on the panel's object after showing it.
// A panel object without the hook is only shown.

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace qx {

// A panel that prepares itself each time it is shown (win panel, rate-us panel, trial offer).
class PanelInit {
 public:
  virtual ~PanelInit() = default;
  virtual void Init() = 0;
};

enum class SpinWheelMode : int { LevelWin = 0, CollectionDiamond = 1 };

// The spin wheel: the amount its slices multiply, and what runs when it closes (kept when null).
class SpinWheelInit {
 public:
  virtual ~SpinWheelInit() = default;
  virtual void Init(int amount, std::function<void()> onClosed, SpinWheelMode mode) = 0;
};

// The first component of the object or its descendants that implements the hook; null when none.
template <class Hook>
Hook* FindPanelHook(Object* panel) {
  if (!panel) return nullptr;
  for (const auto& component : panel->components()) {
    if (auto* hook = dynamic_cast<Hook*>(component.get())) return hook;
  }
  for (Transform* child : panel->transform().children()) {
    if (Hook* hook = FindPanelHook<Hook>(&child->object())) return hook;
  }
  return nullptr;
}

}  // namespace qx
