#pragma once
// The game-over panel: continue after a rewarded video, or retry from a fresh main menu. Its title pops
// in the first time the panel is shown.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace qx {

class Text;

class LostPanel : public Component {
 public:
  Ref<Text> TextGameOver;
  Ref<Text> TextRetry;
  Ref<Text> TextContinue;  // the continue button's caption

  void Start() override;
  void OnClickContinue();
  void OnClickRetry();
};

}  // namespace qx
