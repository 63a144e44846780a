#pragma once
// One cell of the scene shop (the template "UIPrefab/SceneItem"): icon, lock state with a bar filling
// towards the unlock level, buy mark, selection mark and red dot. Cell 0 is the random choice: always
// owned, with no red dot and no buy mark.

#include <string>

#include "engine/core/Handle.h"
#include "game/shop/ShopCell.h"

namespace qx {

class Button;
class Image;
class SceneUI;
class Text;

class SceneItem : public ShopCell {
 public:
  Ref<Image> SceneIcon;

  int Index = 0;
  std::string SceneId;  // empty for the random cell
  Ref<SceneUI> SceneMenu;

  void Start() override;

  void Init(int index, const std::string& sceneId, SceneUI& menu);
  void OnClick() override;
  bool isUnlocked() const { return isUnlocked_; }

 private:
  void OnBought();

  bool isUnlocked_ = false;
};

}  // namespace qx
