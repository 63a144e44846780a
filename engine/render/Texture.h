#pragma once
// An RGBA8 image, from a PNG file under the assets ("UIAssets/Icon" reads assets/UIAssets/Icon.png) or
// made in code. Rows run from the bottom up, so texture coordinate v grows upward. The renderer uploads
// the pixels when it first draws with the texture and again after a change.
//
// A texture from a file keeps the file's bytes and is decoded when its pixels are first asked for (by a
// draw, a test): loading checks the PNG's signature, header and chunk layout, so a missing, foreign or
// cut-off file is refused at load, and a run that never draws it (headless) never pays for decoding.
// After the upload the renderer drops the decoded copy (DropDecodedPixels); a later ask decodes again.
// Image data that cannot be decoded despite a sound layout is logged once, naming the file, and reads
// as one white pixel. Textures made in code keep their pixels.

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
  // Decodes a texture from a file on first use.
  const std::vector<uint8_t>& pixels() const;
  // True while the pixels are in memory (made in code, or decoded and not dropped since).
  bool hasPixels() const { return !encoded_ || !pixels_.empty(); }
  // Frees the decoded copy of a texture from a file (the GPU holds its own); textures made in code keep
  // theirs, as nothing else could make them again.
  void DropDecodedPixels() const;
  // The pixels to change in place, for a texture that is drawn into; MarkChanged then has the next draw
  // upload them. A texture from a file becomes one made in code.
  std::vector<uint8_t>& editablePixels();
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
  // How many times a texture from a file has been decoded in this run.
  static size_t DecodeCount();

 private:
  struct EncodedPng;
  Texture(int width, int height, std::shared_ptr<const EncodedPng> encoded);
  void Decode() const;

  // Mutable for a decode that fails: the size then follows its one white pixel.
  mutable int width_;
  mutable int height_;
  mutable std::vector<uint8_t> pixels_;
  std::shared_ptr<const EncodedPng> encoded_;  // null for a texture made in code
  uint64_t serial_;
  uint64_t version_ = 1;
};

}  // namespace qx
