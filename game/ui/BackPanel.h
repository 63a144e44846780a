#pragma once
// The confirmation shown when the player leaves a level from the battle: stay, or quit to the menu.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace qx {

class Text;

class BackPanel : public Component {
 public:
  Ref<Text> TextTitle;
  Ref<Text> TextDesc;
  Ref<Text> TextStay;
  Ref<Text> TextQuit;

  void Start() override;
  // Hides the panel; the game goes on as it was.
  void OnClickCancel();
  void OnClickQuit();
};

}  // namespace qx
