/*
 * Holds one process-wide surface size, clamped to at least 1x1; a size of 0x600 is kept as 1x600
 * with empty() true.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace qx {
namespace {
int screenWidth = Screen::kDefaultWidth;
int screenHeight = Screen::kDefaultHeight;
bool screenEmpty = false;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }

bool Screen::empty() { return screenEmpty; }

void Screen::SetSize(int width, int height) {
  screenEmpty = width < 1 || height < 1;
  screenWidth = std::max(width, 1);
  screenHeight = std::max(height, 1);
}

}  // namespace qx
