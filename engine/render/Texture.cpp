/*
 * Loads PNG files as textures but holds them encoded until their pixels are needed. LoadPng checks
 * the file and keeps its bytes; pixels() and editablePixels() call Decode when pixels_ is empty,
 * and DropDecodedPixels empties it again. A null encoded_ marks a texture whose pixels_ are the
 * only source, which is the state after SetPixels or editablePixels. Every texture takes a fresh
 * serial at construction, and its GPU copy is released under that serial.
 */
#include "engine/render/Texture.h"

#include <cstring>

// Kept private to this file, so no other part of the program can clash with our copy of the decoder.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include "engine/core/Log.h"
#include "engine/render/gl/GpuTextures.h"

namespace qx {
namespace {

uint64_t nextSerial = 1;
size_t liveTextures = 0;
size_t decodes = 0;

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Each byte is widened before its shift, so the top one cannot overflow a signed int. Bytes 0, 0,
// 1, 2 give 258.
uint32_t BigEndian32(const unsigned char* bytes) {
  return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | uint32_t(bytes[3]);
}

// Walks the chunks after the signature: each must fit in the file, the first is the header, image data
// comes before the end chunk. This finds a cut-off or spliced file without inflating anything; what it
// cannot see (damaged compressed data) the decoder reports when the pixels are first asked for.
std::string ChunkLayoutFault(std::string_view data) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  size_t at = sizeof kPngSignature;
  bool first = true;
  bool imageData = false;
  while (true) {
    // `at` never passes the end of the data, so this unsigned subtraction cannot wrap. That relies
    // on the caller having checked that the signature is present, and on the length check below
    // for each later chunk. The 8 bytes are the chunk's length and type.
    if (data.size() - at < 8) return "cut off before its end chunk";
    const uint32_t length = BigEndian32(bytes + at);
    const std::string_view type = data.substr(at + 4, 4);
    // The extra 4 bytes are the chunk's checksum, which is skipped, not verified. A header chunk
    // of length 13 at offset 8 needs 17 bytes after its length and type, and moves `at` to 33.
    if (length > 0x7FFFFFFFu || data.size() - at - 8 < size_t(length) + 4) {
      return "chunk \"" + std::string(type) + "\" runs past the end of the file";
    }
    if (first && type != "IHDR") return "no header chunk";
    first = false;
    if (type == "IDAT") imageData = true;
    if (type == "IEND") return imageData ? std::string() : "no image data";
    at += 8 + size_t(length) + 4;
  }
}

// Swaps rows from both ends inward through a one-row buffer. With an odd height the middle row
// stays: of 3 rows, only 0 and 2 trade places.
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
  // Ignores the contents handed to the loader, as LoadPng reads the file itself.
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

struct Texture::EncodedPng {
  std::string bytes;
  std::string file;  // for the error of a decode that fails
};

// Leaves pixels_ empty, which is what makes the first request for pixels decode.
Texture::Texture(int width, int height, std::shared_ptr<const EncodedPng> encoded)
    : width_(width), height_(height), encoded_(std::move(encoded)), serial_(nextSerial++) {
  ++liveTextures;
}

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
size_t Texture::DecodeCount() { return decodes; }

// Returns the member itself, so what the caller sees changes with a later drop, edit or SetPixels.
const std::vector<uint8_t>& Texture::pixels() const {
  if (pixels_.empty()) Decode();
  return pixels_;
}

std::vector<uint8_t>& Texture::editablePixels() {
  // Decoding must come before encoded_ is released, or the image would be lost. Releasing it then
  // stops DropDecodedPixels from discarding the caller's edits.
  if (pixels_.empty()) Decode();
  encoded_.reset();
  return pixels_;
}

void Texture::DropDecodedPixels() const {
  // Swapping with a temporary frees the memory; clear() would keep the capacity allocated.
  if (encoded_) std::vector<uint8_t>().swap(pixels_);
}

void Texture::Decode() const {
  if (!encoded_) return;
  ++decodes;
  const auto* begin = reinterpret_cast<const stbi_uc*>(encoded_->bytes.data());
  const int length = static_cast<int>(encoded_->bytes.size());
  int width = 0;
  int height = 0;
  int channels = 0;
  // The final 4 asks for RGBA output whatever the file holds, so the copy below counts 4 bytes per
  // pixel and ignores `channels`.
  stbi_uc* decoded = stbi_load_from_memory(begin, length, &width, &height, &channels, 4);
  if (!decoded || width != width_ || height != height_) {
    Log::Once(LogLevel::Error, "texture decode " + encoded_->file,
              encoded_->file + ": broken PNG image (" + (decoded ? "size changed" : stbi_failure_reason()) +
                  "); drawn as white");
    stbi_image_free(decoded);
    pixels_.assign(4, 255);
    width_ = height_ = 1;
    return;
  }
  pixels_.assign(decoded, decoded + static_cast<size_t>(width) * height * 4);
  stbi_image_free(decoded);
  // The decoder returns the top row first, while textures keep the bottom row first.
  FlipRows(pixels_, width, height);
}

Status Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
  // Both checks come before any member changes, so a refused call leaves the texture as it was.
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
  encoded_.reset();  // the new pixels are the only source now
  MarkChanged();
  return Ok();
}

Result<std::shared_ptr<Texture>> Texture::LoadPng(const std::filesystem::path& file) {
  auto bytes = ReadTextFile(file);
  if (!bytes) return MakeError(bytes.error());
  const std::string& data = bytes.value();
  // The size is tested first so that the comparison cannot read past a short file.
  if (data.size() < sizeof kPngSignature ||
      std::memcmp(data.data(), kPngSignature, sizeof kPngSignature) != 0) {
    return MakeError(file.string() + ": not a PNG image");
  }
  // The decoder takes its length as an int, here and later in Decode.
  if (data.size() > INT32_MAX) return MakeError(file.string() + ": PNG file larger than 2 GB");
  int width = 0;
  int height = 0;
  int channels = 0;
  const auto* begin = reinterpret_cast<const stbi_uc*>(data.data());
  // Reads only the image's properties, giving width() and height() real values before anything is
  // decoded.
  if (!stbi_info_from_memory(begin, static_cast<int>(data.size()), &width, &height, &channels)) {
    return MakeError(file.string() + ": broken PNG image (" + stbi_failure_reason() + ")");
  }
  if (!ValidSize(width, height)) {
    return MakeError(file.string() + ": image of " + std::to_string(width) + "x" + std::to_string(height) +
                     " pixels is larger than " + std::to_string(kMaxSize) + " on a side");
  }
  if (std::string fault = ChunkLayoutFault(data); !fault.empty()) {
    return MakeError(file.string() + ": broken PNG image (" + fault + ")");
  }
  // Moves the file's bytes out, so `data` and `begin` must not be used from here on.
  auto encoded = std::make_shared<EncodedPng>(EncodedPng{std::move(bytes.value()), file.string()});
  // Uses new because the constructor is private, out of reach of make_shared.
  return std::shared_ptr<Texture>(new Texture(width, height, std::move(encoded)));
}

}  // namespace qx
