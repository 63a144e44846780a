#pragma once
// The size of the game's drawing surface in pixels. Screen positions are pixels with the origin at the
// bottom-left corner and y pointing up. The window keeps the size current; headless runs keep the
// default portrait size unless a test sets another.

namespace qx {

class Screen {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  static int width();
  static int height();
  // Sizes below one pixel are taken as one, so aspect ratios stay finite.
  static void SetSize(int width, int height);
  // The last size set had no area (a minimised window): width and height then say nothing about its shape.
  static bool empty();
};

}  // namespace qx
