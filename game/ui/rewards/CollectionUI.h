#pragma once
// The collections screen, opened from the main menu: one card per collection of the catalogue (items in a
// 3 x 3 grid, dark until collected, NEW when first seen collected; its rewards in a row), then a "TO BE
// CONTINUED" card. Built once, at the screen's first frame; closing it saves the player's data.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/CollectionData.h"

namespace qx {

class Image;
class Sprite;
class Template;

class CollectionItem : public Component {
 public:
  Ref<Image> ImgBG;
  Ref<Image> ImgIcon;
  Ref<Image> ImgBlack;  // over an item not yet collected
  Ref<Image> ImgMask;
  Ref<Image> ImgNew;
  std::shared_ptr<Sprite> BGSpriteLeftTop;
  std::shared_ptr<Sprite> BGSpriteRightTop;
  std::shared_ptr<Sprite> BGSpriteLeftBottom;
  std::shared_ptr<Sprite> BGSpriteRightBottom;
  std::shared_ptr<Sprite> BGSpriteNormal;

  // position is the cell of the 3 x 3 grid, 0..8 from the top left; isNew shows the NEW badge.
  void Init(bool notCollected, const std::string& itemId, int position, bool isNew);

  void Start() override;
  void OnDisable() override;
};

class CollectionBox : public Component {
 public:
  Ref<Object> ItemContent;
  Ref<Object> RewardContent;
  std::shared_ptr<Template> ItemPrefab;
  std::shared_ptr<Template> RewardPrefab;

  void Init(const CollectionData& collection);
  int collectedCount() const { return collectedCount_; }

 private:
  CollectionData collection_;
  int collectedCount_ = 0;
};

class CollectionUI : public Component {
 public:
  Ref<Object> MainContent;
  std::shared_ptr<Template> CollectionBoxPrefab;
  std::shared_ptr<Template> CollectionContinuePrefab;
  // The collections shown; the configured catalogue unless a test gives another before the first frame.
  const std::vector<CollectionData>* catalogue = nullptr;

  void Open();
  void OnClickClose();

  void Start() override;
};

}  // namespace qx
