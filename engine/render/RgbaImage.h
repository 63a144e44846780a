#pragma once
// Pixels read back from the screen, and PNG files of them.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Result.h"

namespace qx {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, top row first

  // The RGBA of a pixel, with y counted from the top.
  const uint8_t* At(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
};

// Errors name the file.
Status WritePng(const std::filesystem::path& file, const RgbaImage& image);

}  // namespace qx
