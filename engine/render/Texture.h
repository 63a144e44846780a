#pragma once
// An RGBA8 image, from a PNG file under the assets ("UIAssets/Icon" reads assets/UIAssets/Icon.png) or
// made in code. Rows run from the bottom up, so texture coordinate v grows upward. The pixels stay on
// the CPU; the renderer uploads them when it first draws with the texture and again after a change.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Result.h"

namespace qx {

enum class TextureFilter { Bilinear, Point };
enum class TextureWrap { Repeat, Clamp };

class Texture : public Asset {
 public:
  static constexpr int kMaxSize = 8192;

  // `rgba` holds width * height * 4 bytes, bottom row first.
  Texture(int width, int height, std::vector<uint8_t> rgba);
  ~Texture() override;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Errors name the file and what is wrong with it.
  static Result<std::shared_ptr<Texture>> LoadPng(const std::filesystem::path& file);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Replaces the image; the next draw uploads it again. A wrong byte count is refused.
  Status SetPixels(int width, int height, std::vector<uint8_t> rgba);

  TextureFilter filter = TextureFilter::Bilinear;
  TextureWrap wrap = TextureWrap::Repeat;

  // Unique for the run and never reused, so caches keyed by it cannot mistake a new texture for a
  // freed one.
  uint64_t serial() const { return serial_; }
  // Grows with every change of the pixels or sampling settings.
  uint64_t version() const { return version_; }
  void MarkChanged() { ++version_; }

  static size_t LiveCount();

 private:
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
  uint64_t serial_;
  uint64_t version_ = 1;
};

}  // namespace qx
