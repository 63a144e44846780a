#pragma once
// Private to the engine: GL textures for Texture assets. A texture is uploaded the first time it is
// drawn and again after its pixels change; a freed Texture's GL texture is deleted at the next frame.
// Callers other than the release hook need a current GL context (the renderer's, the UI's).

#include <cstdint>

namespace qx {
class Texture;
}

namespace qx::detail {

// Pictures on a canvas are drawn near their own size and need no smaller copies; textures in the world
// are seen at every distance and get their mipmaps (made when the world first draws with them).
enum class TextureUse { Canvas, World };

// The GL texture name to bind for drawing with `texture`.
unsigned GpuTextureName(const Texture& texture, TextureUse use);
// A 1x1 opaque white texture, for materials without a texture.
unsigned GpuWhiteTexture();
// Called by ~Texture; needs no context.
void ReleaseGpuTexture(uint64_t serial);
// Deletes the GL textures of freed Texture assets.
void DeleteReleasedGpuTextures();
// The context is going away: forget every GL texture name without calling GL.
void ForgetAllGpuTextures();

}  // namespace qx::detail
