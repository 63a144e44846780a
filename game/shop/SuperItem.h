#pragma once
// One skill of the super-fire shop (the template "UIPrefab/SuperFireItem"): icon, name, lock state with
// a bar filling towards the unlock level, price, buy mark, selection mark and red dot. Its lock state and
// texts are computed when it is built; the price colour follows "EventUpdateSuperFireItem".

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "game/shop/ShopCell.h"

namespace qx {

class Button;
class Image;
class SuperUI;
class Text;

class SuperItem : public ShopCell {
 public:
  Ref<Image> SuperFireIcon;
  Ref<Text> TextDiamond;
  Ref<Text> TextName;

  int Index = 0;
  std::string SuperFireId;
  Ref<SuperUI> SuperFireMenu;

  ~SuperItem() override;
  void Start() override;
  void OnDestroy() override;

  void Init(int index, const std::string& superFireId, SuperUI& menu);
  void OnClick() override;
  void UpdatePriceColor();
  bool isUnlocked() const { return isUnlocked_; }

 private:
  void OnBought();
  void StopListening();
  int Price() const;

  bool isUnlocked_ = false;
  bool listening_ = false;
  Color normalColor_{1.0f, 1.0f, 1.0f, 1.0f};
  Color lackColor_{248.0f / 255, 41.0f / 255, 70.0f / 255, 1.0f};
  Color lockedColor_{154.0f / 255, 156.0f / 255, 156.0f / 255, 1.0f};
};

}  // namespace qx
