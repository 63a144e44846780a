#pragma once
// Scrolls the main texture of the object's renderer: its offset is the game time times the speed on
// each axis, on the renderer's own copy of its material.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace qx {

class Renderer;

class ScrollUV : public Component {
 public:
  float scrollSpeed_X = 0.5f;  // texture offset per second
  float scrollSpeed_Y = 0.5f;
  Ref<Renderer> renderer;  // taken when it starts

  void Start() override;
  void Update() override;
};

}  // namespace qx
