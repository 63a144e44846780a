/*
 * Encodes an RGBA image as PNG in memory, then writes the bytes to disk, so a failed encode leaves
 * an existing file untouched.
 */
#include "engine/render/RgbaImage.h"

// Kept private to this file, so no other part of the program can clash with our copy of the encoder.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace qx {
namespace {

// The encoder may call this several times for one image; each call appends to the vector passed as
// context.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Status WritePng(const std::filesystem::path& file, const RgbaImage& image) {
  // The buffer must match the size exactly, since the encoder reads by width and height alone: 2x3
  // pixels need 24 bytes.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
    return MakeError(file.string() + ": no image to write");
  }
  std::vector<uint8_t> encoded;
  if (!stbi_write_png_to_func(AppendBytes, &encoded, image.width, image.height, 4, image.rgba.data(),
                              image.width * 4)) {
    return MakeError(file.string() + ": PNG encoding failed");
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return MakeError(file.string() + ": cannot be written (" + std::strerror(errno) + ")");
  out.write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
  // Closing flushes buffered bytes, so the check after it also catches errors that appear only
  // then.
  out.close();
  if (!out) return MakeError(file.string() + ": write failed");
  return Ok();
}

}  // namespace qx
