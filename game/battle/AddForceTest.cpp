/*
 * On a press, Update spawns one Bullet and pushes its Rigidbody along the direction it faces. No
 * Bullet means nothing happens, a failed spawn is only logged, and an instance without a Rigidbody
 * is left unpushed.
 */
#include "game/battle/AddForceTest.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTree.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameUtils.h"

namespace qx {

QX_REGISTER_COMPONENT(AddForceTest) {
  type.Field("Bullet", &AddForceTest::Bullet).Field("Factor", &AddForceTest::Factor);
}

namespace {
constexpr float kThrustScale = 1000.0f;
}

void AddForceTest::Update() {
  if (!Input::GetMouseButtonDown(0) || !Bullet) return;
  const glm::vec3 origin(0.0f);
  // glm takes w first, so this is the identity.
  const glm::quat noRotation(1.0f, 0.0f, 0.0f, 0.0f);
  auto made = Instantiate(object().scene(), *Bullet, {.position = &origin, .rotation = &noRotation});
  if (!made) {
    GameUtils::LogError(made.error());
    return;
  }
  Object& bullet = *made.value();
  if (auto* body = bullet.GetComponent<Rigidbody>()) {
    // Factor 2 gives a force of 2000.
    body->AddForce(bullet.transform().forward() * Factor * kThrustScale);
  }
}

}  // namespace qx
