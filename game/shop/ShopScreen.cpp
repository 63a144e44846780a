/*
 * Runs the behaviour common to the shop screens: enabling one resets the shake and drops a waiting
 * purchase, and each update moves the shake on. Cells are instantiated under the scroll content,
 * and the selection mark is found again from their order there. A derived screen supplies the
 * selected index and the clearing of its purchase.
 */
#include "game/shop/ShopScreen.h"

#include <string>

#include "engine/assets/ObjectTree.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/shop/ShopCell.h"

namespace qx {

void ShopScreen::OnEnable() {
  shake_.Reset(transform());
  ClearPending();
}

void ShopScreen::Update() { shake_.Update(Time::time(), ShakeDuration, ShakeLevel, transform()); }

void ShopScreen::Show() { object().SetActive(true); }

void ShopScreen::OnClickLock() { shake_.Start(Time::time()); }

void ShopScreen::RefreshSelection() {
  Transform* content = ScrollContent.Get();
  if (!content) return;
  const auto& children = content->children();
  // The child's position in the content is the item's index, so children must stay in build order,
  // and a child without a ShopCell still uses up an index. A selected index of -1 matches no child
  // and clears every mark.
  for (size_t i = 0; i < children.size(); ++i) {
    if (auto* cell = children[i]->object().GetComponent<ShopCell>()) {
      cell->ShowSelected(static_cast<int>(i) == selectedIndex());
    }
  }
}

void ShopScreen::BuildCells(std::string_view templatePath, int count,
                            const std::function<void(int, Object&)>& made) {
  if (Transform* content = ScrollContent.Get()) BuildShopCells(object().scene(), templatePath, *content, count, made);
}

void BuildShopCells(Scene& scene, std::string_view templatePath, Transform& content, int count,
                    const std::function<void(int, Object&)>& made) {
  auto source = Resources::Load<Template>(templatePath);
  if (!source) {
    Log::Error("shop: " + source.error());
    return;
  }
  const glm::vec3 origin(0.0f);
  const glm::quat still(1.0f, 0.0f, 0.0f, 0.0f);
  for (int i = 0; i < count; ++i) {
    auto created = Instantiate(scene, *source.value(), {.parent = &content, .position = &origin, .rotation = &still});
    if (!created) {
      Log::Error("shop: " + created.error());
      return;
    }
    Object& cell = *created.value();
    // Set again in local terms, so the cell ends at the parent's origin with scale one whatever
    // the instantiation made of them.
    cell.transform().SetLocalPosition(glm::vec3(0.0f));
    cell.transform().SetLocalScale(glm::vec3(1.0f));
    // Runs after the placement, so the callback may still change it.
    made(i, cell);
  }
}

}  // namespace qx
