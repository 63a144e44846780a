#pragma once
// The pointer for game code: the mouse, or on a touch screen the first finger. Values hold for the whole
// frame (see InputSystem). With no running engine every query answers "nothing pressed".

#include <glm/vec2.hpp>

namespace qx {

class Input {
 public:
  // Screen pixels, origin at the bottom-left corner, y up.
  static glm::vec2 mousePosition();
  static bool GetMouseButtonDown(int button);  // went down in this frame
  static bool GetMouseButton(int button);      // is held
  static bool GetMouseButtonUp(int button);    // went up in this frame
  static int touchCount();
  // The back button (Esc on a keyboard) went down in this frame.
  static bool GetBackButtonDown();
  static void SetMultiTouchEnabled(bool enabled);
  static bool multiTouchEnabled();
};

}  // namespace qx
