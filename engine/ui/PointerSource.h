#pragma once
// Where the UI reads the pointer each frame. The engine's input system is the usual source; tests and
// tools hand the UI frames of their own.

#include <glm/glm.hpp>

namespace qx {

// The primary pointer as one frame sees it. Screen pixels, origin bottom-left, y up.
struct PointerFrame {
  glm::vec2 position{0.0f};
  bool pressed = false;   // went down in this frame
  bool held = false;      // is down at the end of this frame
  bool released = false;  // went up in this frame
};

class PointerSource {
 public:
  virtual ~PointerSource() = default;
  virtual PointerFrame Read() = 0;
};

// The primary button of the running engine's input system; nothing pressed when it has none.
class InputPointerSource final : public PointerSource {
 public:
  PointerFrame Read() override;
};

}  // namespace qx
