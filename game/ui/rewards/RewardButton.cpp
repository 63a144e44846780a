/*
 * Shows one collection reward and lets the player claim it. Init stores the reward and its place
 * on the card, derives the state with StateOf and lets RefreshState bring the images in line.
 * OnClick acts on that stored state: locked shakes, claimable goes through ClaimReward, and a
 * success is saved before the popup event goes out. After a change of rewardState_, RefreshState
 * has to run, or the images keep showing the old state.
 */
#include "game/ui/rewards/RewardButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIMethods.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConst.h"
#include "game/ui/GameUI.h"
#include "game/ui/rewards/PanelParts.h"
#include "game/ui/rewards/RewardHost.h"

namespace qx {

QX_REGISTER_COMPONENT(RewardButton) {
  type.Field("ImgIcon", &RewardButton::ImgIcon)
      .Field("ImgBG", &RewardButton::ImgBG)
      .Field("ImgMask", &RewardButton::ImgMask)
      .Field("ImgGet", &RewardButton::ImgGet)
      .Field("TextCurrent", &RewardButton::TextCurrent)
      .Field("TextTarget", &RewardButton::TextTarget)
      .Field("TextCount", &RewardButton::TextCount)
      .Field("BGLeft", &RewardButton::BGLeft)
      .Field("BGNormal", &RewardButton::BGNormal)
      .Field("BGRight", &RewardButton::BGRight);
}
QX_REGISTER_UI_METHOD(RewardButton, OnClick);

void RewardButton::Init(std::string collectionId, bool alreadyGranted, int collectedCount, RewardData reward,
                        int position) {
  rewards::SetSprite(ImgGet, GameConst::ImgSceneUnlockMasking());
  reward_ = std::move(reward);
  collectionId_ = std::move(collectionId);
  collectedCount_ = collectedCount;
  rewardIndex_ = position;
  // Position 0 takes the left background, 1 the normal one and 2 the right one. Another position,
  // such as 3, gives null and leaves the sprites as they are.
  const std::shared_ptr<Sprite>* background = position == 0   ? &BGLeft
                                              : position == 1 ? &BGNormal
                                              : position == 2 ? &BGRight
                                                              : nullptr;
  // Tests both the choice and the sprite it points to, which is null while the field is
  // unassigned.
  if (background && *background) {
    // The mask gets the same sprite as the background, so the two match in shape.
    for (const Ref<Image>* image : {&ImgBG, &ImgMask}) {
      if (Image* found = image->Get()) found->sprite = *background;
    }
  }
  rewards::SetItemIcon(ImgIcon, reward_.Id, reward_.Type);
  rewards::SetText(TextCount, "x" + std::to_string(reward_.Quantity));
  rewardState_ = StateOf(alreadyGranted, collectedCount_, reward_);
  RefreshState();
}

void RewardButton::RefreshState() {
  // A granted reward shows neither overlay, as both tests are false.
  rewards::Show(ImgMask, rewardState_ == RewardState::Locked);
  rewards::Show(ImgGet, rewardState_ == RewardState::CanGet);
  if (rewardState_ == RewardState::Locked) {
    rewards::SetText(TextCurrent, std::to_string(collectedCount_));
    // Index is the number of items needed, not the place on the card: with Index 5 and three
    // collected, the texts read 3 and 5.
    rewards::SetText(TextTarget, std::to_string(reward_.Index));
  }
}

void RewardButton::OnClick() {
  if (rewardState_ == RewardState::Locked) {
    EventMessenger::Broadcast(GameConst::EventShakeUI);
    return;
  }
  GameUI* ui = GameUI::Instance;
  if (rewardState_ == RewardState::Rewarded || !ui) return;
  // The claim is keyed by collection and place on the card, and it can still refuse. A refusal
  // leaves the state unchanged and sends no event.
  const RewardGrant grant = ClaimReward(*ui, collectionId_, rewardIndex_, reward_);
  if (!grant.granted) return;
  if (reward_.Type == RewardType::Diamond) {
    EventMessenger::Broadcast<glm::vec3>(GameConst::EventSpawnUIDiamonds, transform().position());
    // The amount comes from the grant, so the counter follows what was really paid.
    EventMessenger::Broadcast<int>(GameConst::EventSpinRewardDiamond, grant.diamonds);
  }
  // Set before the save and the popup, so a further press finds the reward already granted.
  rewardState_ = RewardState::Rewarded;
  RefreshState();
  rewards::SavePlayerData();
  EventMessenger::Broadcast<RewardData>(GameConst::EventShowCollectionReward, reward_);
}

}  // namespace qx
