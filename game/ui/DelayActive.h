#pragma once
// Staggers the appearance of a panel's parts: whenever this component is enabled, every object of Gos is
// hidden and shown again after its own delay (Delays, game seconds, counted from the enable). A missing
// delay, or one of 0 or less, shows its object again on the next frame. When this object is switched off
// during a wait, the waiting objects stay hidden until the next enable starts over.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace qx {

class Object;
class Routine;

class DelayActive : public Component {
 public:
  std::vector<Ref<Object>> Gos;
  std::vector<float> Delays;  // seconds, by the index of Gos

  void OnEnable() override;
  // Hides Gos[index] now and shows it after its delay.
  void StartDelayShow(int index);

  // The delay of the object at that index: 0 where Delays is shorter or holds no positive number.
  float DelayFor(int index) const;

 private:
  Routine DelayShowRoutine(int index);
};

}  // namespace qx
