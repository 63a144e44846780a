#pragma once
// The level-complete panel: its title texts, the level score and the level reward, and the win screen's
// small spin wheel. Its buttons call the main UI controller by name (GameUI.NextLevel, GameUI.OnClickSpin).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace qx {

class Image;
class Text;

class WinPanel : public Component {
 public:
  Ref<Text> TextTitle;
  Ref<Text> TextComplete;
  Ref<Image> ImgBtnSpinWheel;
  Ref<Text> TextBtnContinue;
  Ref<Text> TextBtnContinueOR;
  Ref<Text> TextScore;
  Ref<Text> TextDiamond;
  Ref<Object> SimpleSpin;  // holds a SimpleSpinHook; absent: no small wheel

  void Start() override;
  // The level's score and the reward decided at level up, from the main UI controller.
  void Init();
};

}  // namespace qx
