/*
 * Registers the two speeds and sets the texture offset each frame. It is worked out from the whole
 * game time, so no offset is carried between frames.
 */
#include "game/battle/ScrollUV.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace qx {

QX_REGISTER_COMPONENT(ScrollUV) {
  type.Field("scrollSpeed_X", &ScrollUV::scrollSpeed_X).Field("scrollSpeed_Y", &ScrollUV::scrollSpeed_Y);
}

void ScrollUV::Start() { renderer = GetComponent<Renderer>(); }

void ScrollUV::Update() {
  Renderer* target = renderer.Get();
  // Empty when the object had no renderer at the start.
  if (!target) return;
  const float seconds = static_cast<float>(Time::time());
  target->material()->SetMainTextureOffset({seconds * scrollSpeed_X, seconds * scrollSpeed_Y});
}

}  // namespace qx
