/*
 * Slides and spins an object according to its MovementInfo fields. Start draws one spin speed and
 * launches a repeating slide that the tween then drives alone, while Update applies the spin frame
 * by frame. SlideAxis and SpinAxis each pick at most one axis, so a slide and a spin can run side
 * by side.
 */
#include "game/battle/MovementScript.h"

#include "engine/anim/Tween.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace qx {

namespace {
// The fields live in the MovementInfo base; the registry takes members of the component itself.
template <class M>
M MovementScript::*Own(M MovementInfo::*member) {
  // A pointer to a base member converts to one of the derived class, but template deduction does
  // not do this by itself, hence the cast.
  return static_cast<M MovementScript::*>(member);
}
}  // namespace

QX_REGISTER_COMPONENT(MovementScript) {
  type.Field("rotateX", Own(&MovementInfo::rotateX))
      .Field("rotateY", Own(&MovementInfo::rotateY))
      .Field("rotateZ", Own(&MovementInfo::rotateZ))
      .Field("X", Own(&MovementInfo::X))
      .Field("Y", Own(&MovementInfo::Y))
      .Field("Z", Own(&MovementInfo::Z))
      .Field("rotVal", Own(&MovementInfo::rotVal))
      .Field("moveXVal", Own(&MovementInfo::moveXVal))
      .Field("moveYVal", Own(&MovementInfo::moveYVal))
      .Field("moveZVal", Own(&MovementInfo::moveZVal))
      .Field("moveTime", Own(&MovementInfo::moveTime))
      .Field("dontDestroy", Own(&MovementInfo::dontDestroy));
}

std::optional<int> SlideAxis(const MovementInfo& info) {
  // Written as a negation so that NaN counts as no slide, just like 0.
  if (!(info.moveTime > 0.0f)) return std::nullopt;
  if (info.X) return 0;
  if (info.Y) return 1;
  if (info.Z) return 2;
  return std::nullopt;
}

std::optional<int> SpinAxis(const MovementInfo& info) {
  if (info.rotateZ) return 2;
  if (info.rotateX) return 0;
  if (info.rotateY) return 1;
  return std::nullopt;
}

void MovementScript::Start() {
  // Drawn before the early return, because an object that does not slide may still spin.
  rotSpeed = Random::Range(rotVal.x, rotVal.y);
  const std::optional<int> axis = SlideAxis(*this);
  if (!axis) return;
  Transform& moved = transform();
  // The tween dies with the object.
  Tween slide = *axis == 0   ? Tween::LocalMoveX(moved, moveXVal, moveTime)
                : *axis == 1 ? Tween::LocalMoveY(moved, moveYVal, moveTime)
                             : Tween::LocalMoveZ(moved, moveZVal, moveTime);
  // Relative to the starting position: from x = 2 with moveXVal 3 it runs to 5 and back again.
  slide.SetRelative().SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

void MovementScript::Update() {
  const std::optional<int> axis = SpinAxis(*this);
  if (!axis) return;
  glm::vec3 turn(0.0f);
  // Scaled by the frame time to keep the speed independent of the frame rate: 90 degrees per
  // second over 0.02 s turns 1.8 degrees.
  turn[*axis] = rotSpeed * Time::deltaTime();
  transform().Rotate(turn);
}

}  // namespace qx
