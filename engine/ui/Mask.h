#pragma once
// Clips everything below its object to its rectangle (as it stands on screen, bounded along the screen's
// axes): what lies outside is neither drawn nor hit by the pointer. Masks inside masks clip to the
// overlap. The mask's own graphic is drawn unless showMaskGraphic is off; it still takes the pointer.

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace qx {

class Mask : public Component {
 public:
  bool showMaskGraphic = true;

  // The screen rectangle it leaves visible.
  Rect ScreenRect() const;

  void Awake() override;
};

}  // namespace qx
