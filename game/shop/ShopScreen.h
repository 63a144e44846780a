#pragma once
// What the super-fire and scene shop screens share: a title, a progress text, a list of cells built once
// from a template, the selection mark on one cell, and the shake of the whole screen. The screen's rest
// position is its local origin.

#include <functional>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/UIShake.h"

namespace qx {

class Scene;
class Text;

// One instance of the template per cell under content, at its place with scale one; made(i, cell) for
// each. A failure is logged and ends the building; the cells made stay.
void BuildShopCells(Scene& scene, std::string_view templatePath, Transform& content, int count,
                    const std::function<void(int, Object&)>& made);

class ShopScreen : public Component {
 public:
  Ref<Object> ScrollView;        // activated once the cells exist
  Ref<Transform> ScrollContent;  // parent of the cells, in order
  Ref<Text> TextProgress;
  Ref<Text> TextTitle;
  float ShakeDuration = 0.2f;  // seconds
  float ShakeLevel = 3.0f;     // local units

  void OnEnable() override;
  void Update() override;

  void Show();
  void OnClickLock();
  // The selection mark on the selected cell only.
  void RefreshSelection();
  bool isShaking() const { return shake_.isShaking(); }

  template <class T>
  static void DescribeFields(ComponentTypeBuilder<T>& type) {
    type.Field("ScrollView", &ShopScreen::ScrollView)
        .Field("ScrollContent", &ShopScreen::ScrollContent)
        .Field("TextProgress", &ShopScreen::TextProgress)
        .Field("TextTitle", &ShopScreen::TextTitle)
        .Field("ShakeDuration", &ShopScreen::ShakeDuration)
        .Field("ShakeLevel", &ShopScreen::ShakeLevel);
  }

 protected:
  void BuildCells(std::string_view templatePath, int count, const std::function<void(int, Object&)>& made);
  virtual int selectedIndex() const = 0;
  // A fresh opening: a purchase whose interstitial never ended no longer blocks buying.
  virtual void ClearPending() = 0;

 private:
  UIShake shake_;
};

}  // namespace qx
