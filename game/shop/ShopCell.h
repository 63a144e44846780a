#pragma once
// What a cell of the super-fire and scene shops shares: its button, its card faces (the locked one, the
// owned one filled toward the unlock level, the selected one), the bar under its picture, the padlock,
// the buy mark, the red dot and the level texts.

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace qx {

class Button;
class Image;
class Text;
struct ItemLockView;

class ShopCell : public Component {
 public:
  Ref<Button> Btn;
  Ref<Image> ImgSelected;
  Ref<Image> ImgLocked;
  Ref<Image> ImgUnlocked;
  Ref<Image> ImgLocked_1;
  Ref<Image> ImgUnlocked_1;
  Ref<Image> ImgLockedFG;
  Ref<Image> ImgGet;
  Ref<Object> RedDot;
  Ref<Text> TextLevel;
  Ref<Text> TextReachLevel;

  void ShowSelected(bool selected);

  // Registers these fields for a cell type.
  template <class T>
  static void DescribeFields(ComponentTypeBuilder<T>& type) {
    type.Field("Btn", &ShopCell::Btn)
        .Field("ImgSelected", &ShopCell::ImgSelected)
        .Field("ImgLocked", &ShopCell::ImgLocked)
        .Field("ImgUnlocked", &ShopCell::ImgUnlocked)
        .Field("ImgLocked_1", &ShopCell::ImgLocked_1)
        .Field("ImgUnlocked_1", &ShopCell::ImgUnlocked_1)
        .Field("ImgLockedFG", &ShopCell::ImgLockedFG)
        .Field("ImgGet", &ShopCell::ImgGet)
        .Field("RedDot", &ShopCell::RedDot)
        .Field("TextLevel", &ShopCell::TextLevel)
        .Field("TextReachLevel", &ShopCell::TextReachLevel);
  }

 protected:
  // The owned faces shown, the lock's parts as the view says.
  void ShowLock(const ItemLockView& lock);
  // The buy mark's sprite in the configured language, and the button's click to OnClick.
  void StartCell();
  virtual void OnClick() = 0;

 private:
  void Clicked() { OnClick(); }
};

}  // namespace qx
