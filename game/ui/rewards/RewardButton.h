#pragma once
// One reward on a collection card: locked (shows collected of needed, a press shakes the card), ready to
// claim (a press grants it and shows the reward popup) or granted.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/RewardData.h"
#include "game/ui/rewards/CollectionRules.h"

namespace qx {

class Image;
class Sprite;
class Text;

class RewardButton : public Component {
 public:
  Ref<Image> ImgIcon;
  Ref<Image> ImgBG;
  Ref<Image> ImgMask;
  Ref<Image> ImgGet;
  Ref<Text> TextCurrent;
  Ref<Text> TextTarget;
  Ref<Text> TextCount;
  std::shared_ptr<Sprite> BGLeft;
  std::shared_ptr<Sprite> BGNormal;
  std::shared_ptr<Sprite> BGRight;

  void Init(std::string collectionId, bool alreadyGranted, int collectedCount, RewardData reward,
            int position);
  void RefreshState();
  void OnClick();

  RewardState rewardState() const { return rewardState_; }

 private:
  RewardState rewardState_ = RewardState::Locked;
  RewardData reward_;
  std::string collectionId_;
  int collectedCount_ = 0;
  int rewardIndex_ = 0;
};

}  // namespace qx
