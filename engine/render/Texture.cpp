#include "engine/render/Texture.h"

#include <cstring>

// Kept private to this file, so no other part of the program can clash with our copy of the decoder.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include "engine/render/gl/GpuTextures.h"

namespace qx {
namespace {

uint64_t nextSerial = 1;
size_t liveTextures = 0;

void FlipRows(std::vector<uint8_t>& rgba, int width, int height) {
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> row(rowBytes);
  for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
    uint8_t* a = rgba.data() + rowBytes * static_cast<size_t>(top);
    uint8_t* b = rgba.data() + rowBytes * static_cast<size_t>(bottom);
    std::memcpy(row.data(), a, rowBytes);
    std::memcpy(a, b, rowBytes);
    std::memcpy(b, row.data(), rowBytes);
  }
}

bool ValidSize(int width, int height) {
  return width > 0 && height > 0 && width <= Texture::kMaxSize && height <= Texture::kMaxSize;
}

const bool textureLoaderRegistered = [] {
  Resources::RegisterLoader(
      typeid(Texture), {".png"},
      [](const std::filesystem::path& file, std::string_view) -> Result<std::shared_ptr<Asset>> {
        auto texture = Texture::LoadPng(file);
        if (!texture) return MakeError(texture.error());
        return std::shared_ptr<Asset>(texture.value());
      });
  return true;
}();

}  // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)), serial_(nextSerial++) {
  if (!ValidSize(width_, height_) || pixels_.size() != static_cast<size_t>(width_) * height_ * 4) {
    // A caller's mistake; a 1x1 white texture draws visibly wrong instead of reading out of bounds.
    width_ = height_ = 1;
    pixels_.assign(4, 255);
  }
  ++liveTextures;
}

Texture::~Texture() {
  --liveTextures;
  detail::ReleaseGpuTexture(serial_);
}

size_t Texture::LiveCount() { return liveTextures; }

Status Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
  if (!ValidSize(width, height)) {
    return MakeError("texture size " + std::to_string(width) + "x" + std::to_string(height) +
                     " is out of range");
  }
  if (rgba.size() != static_cast<size_t>(width) * height * 4) {
    return MakeError("texture pixels: expected " + std::to_string(static_cast<size_t>(width) * height * 4) +
                     " bytes, got " + std::to_string(rgba.size()));
  }
  width_ = width;
  height_ = height;
  pixels_ = std::move(rgba);
  MarkChanged();
  return Ok();
}

Result<std::shared_ptr<Texture>> Texture::LoadPng(const std::filesystem::path& file) {
  auto bytes = ReadTextFile(file);
  if (!bytes) return MakeError(bytes.error());
  const std::string& data = bytes.value();
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (data.size() < sizeof kSignature || std::memcmp(data.data(), kSignature, sizeof kSignature) != 0) {
    return MakeError(file.string() + ": not a PNG image");
  }
  int width = 0;
  int height = 0;
  int channels = 0;
  const auto* begin = reinterpret_cast<const stbi_uc*>(data.data());
  const int length = static_cast<int>(std::min<size_t>(data.size(), INT32_MAX));
  if (!stbi_info_from_memory(begin, length, &width, &height, &channels)) {
    return MakeError(file.string() + ": broken PNG image (" + stbi_failure_reason() + ")");
  }
  if (!ValidSize(width, height)) {
    return MakeError(file.string() + ": image of " + std::to_string(width) + "x" + std::to_string(height) +
                     " pixels is larger than " + std::to_string(kMaxSize) + " on a side");
  }
  stbi_uc* decoded = stbi_load_from_memory(begin, length, &width, &height, &channels, 4);
  if (!decoded) return MakeError(file.string() + ": broken PNG image (" + stbi_failure_reason() + ")");
  std::vector<uint8_t> rgba(decoded, decoded + static_cast<size_t>(width) * height * 4);
  stbi_image_free(decoded);
  FlipRows(rgba, width, height);
  return std::make_shared<Texture>(width, height, std::move(rgba));
}

}  // namespace qx
