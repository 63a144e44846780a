/*
 * Puts a cannon model on a shop platform and switches the platform's animation between its two
 * clips. Init finds the animation, checks the id against the catalogue, loads the template and
 * instantiates it under AvatarPoint; Jump and StopJump then act on the animation Init stored, and
 * do nothing before it has run.
 */
#include "game/shop/AvatarPlatformItem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTree.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"
#include "game/core/GameUtils.h"

namespace qx {

QX_REGISTER_COMPONENT(AvatarPlatformItem) {
  type.Field("AvatarPoint", &AvatarPlatformItem::AvatarPoint)
      .Field("PlarformTransform", &AvatarPlatformItem::PlarformTransform);
}

void AvatarPlatformItem::Init(const std::string& cannonId) {
  if (Transform* platform = PlarformTransform.Get()) {
    // Looked up before the id is checked, so a platform left without a model can still play its
    // clips.
    platformAnimation = Ref<Animation>(platform->object().GetComponent<Animation>());
  }
  Transform* point = AvatarPoint.Get();
  const auto& ids = GameConfig::CannonIds;
  // The id becomes a resource path, so only catalogue ids are taken.
  if (!point || std::find(ids.begin(), ids.end(), cannonId) == ids.end()) return;
  auto model = Resources::Load<Template>(std::string(GameConst::PathTurretsDir) + cannonId);
  if (!model) {
    Log::Error("cannon shop: " + model.error());
    return;
  }
  auto created = Instantiate(object().scene(), *model.value(), {.parent = point});
  if (!created) {
    Log::Error("cannon shop: " + created.error());
    return;
  }
  Object& avatar = *created.value();
  avatarModel = Ref<Object>(&avatar);
  GameUtils::SetLayer(avatar, GameUtils::UILayer(), true);
  // The local transform is reset so that the model stands exactly on AvatarPoint, whatever
  // placement its template carries.
  avatar.transform().SetLocalPosition(glm::vec3(0.0f));
  avatar.transform().SetLocalEulerAngles(glm::vec3(0.0f));
  avatar.transform().SetLocalScale(glm::vec3(1.0f));
}

void AvatarPlatformItem::Jump() {
  if (Animation* animation = platformAnimation.Get()) animation->Play(GameConst::AnimJump);
}

void AvatarPlatformItem::StopJump() {
  if (Animation* animation = platformAnimation.Get()) animation->Play(GameConst::AnimIdle);
}

}  // namespace qx
