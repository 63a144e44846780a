/*
 * Keeps a GL texture per Texture serial and uploads pixels, builds mipmaps or resets sampling only
 * where the cached record no longer matches the asset. A freed asset just queues its serial; the
 * GL name is deleted later, in a call made with a context current. The records, the queue and the
 * white texture share one process-wide state, which must be forgotten along with its context, or
 * stale names would be handed out.
 */
#include "engine/render/gl/GpuTextures.h"

#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "engine/render/Texture.h"

namespace qx::detail {
namespace {

struct GpuTexture {
  GLuint name = 0;
  // The asset's version at the last upload; it means nothing while `name` is 0.
  uint64_t version = 0;
  TextureFilter filter = TextureFilter::Bilinear;
  TextureWrap wrap = TextureWrap::Repeat;
  bool mipmapped = false;
};

struct GpuTextureState {
  std::unordered_map<uint64_t, GpuTexture> uploaded;
  std::vector<uint64_t> released;
  GLuint white = 0;
};

// Never destroyed: cached Texture assets are freed during static destruction and still report here.
GpuTextureState& State() {
  static auto* state = new GpuTextureState;
  return *state;
}

void ApplySampling(const Texture& texture, bool mipmapped) {
  const bool point = texture.filter == TextureFilter::Point;
  // A mipmap filter on a texture with only level 0 would leave it incomplete, so it is picked only
  // once the smaller levels exist.
  const GLint minify = point ? GL_NEAREST : mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
  const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

// Binds nothing when the record matches and otherwise leaves the texture bound, so callers bind
// the returned name themselves. A texture drawn first on a canvas, then in the world, is uploaded
// once: the second call finds the version equal but `mipmapped` false, and only builds mipmaps and
// resets sampling.
unsigned GpuTextureName(const Texture& texture, TextureUse use) {
  GpuTexture& gpu = State().uploaded[texture.serial()];
  const bool needsMipmaps = use == TextureUse::World;
  const bool uploaded = gpu.name != 0 && gpu.version == texture.version();
  if (uploaded && gpu.filter == texture.filter && gpu.wrap == texture.wrap &&
      (gpu.mipmapped || !needsMipmaps)) {
    return gpu.name;
  }
  if (gpu.name == 0) glGenTextures(1, &gpu.name);
  glBindTexture(GL_TEXTURE_2D, gpu.name);
  if (!uploaded) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Decoded first: a picture that fails to decode shrinks to its one white pixel.
    const uint8_t* pixels = texture.pixels().data();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels);
    // GL holds its own copy now; a picture from a file can be decoded again should it be needed.
    texture.DropDecodedPixels();
    gpu.version = texture.version();
    // The smaller levels still show the old picture.
    gpu.mipmapped = false;
  }
  if (needsMipmaps && !gpu.mipmapped) {
    glGenerateMipmap(GL_TEXTURE_2D);
    gpu.mipmapped = true;
  }
  // Goes by what the texture has, not by this use, so canvas draws do not undo the world's filter.
  ApplySampling(texture, gpu.mipmapped);
  gpu.filter = texture.filter;
  gpu.wrap = texture.wrap;
  return gpu.name;
}

unsigned GpuWhiteTexture() {
  GLuint& white = State().white;
  if (white == 0) {
    const unsigned char pixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  return white;
}

void ReleaseGpuTexture(uint64_t serial) {
  GpuTextureState& state = State();
  if (state.uploaded.count(serial)) state.released.push_back(serial);
}

void DeleteReleasedGpuTextures() {
  GpuTextureState& state = State();
  for (uint64_t serial : state.released) {
    auto found = state.uploaded.find(serial);
    // A serial queued twice is already gone at its second turn.
    if (found == state.uploaded.end()) continue;
    if (found->second.name != 0) glDeleteTextures(1, &found->second.name);
    state.uploaded.erase(found);
  }
  state.released.clear();
}

void ForgetAllGpuTextures() {
  GpuTextureState& state = State();
  state.uploaded.clear();
  state.released.clear();
  state.white = 0;
}

}  // namespace qx::detail
