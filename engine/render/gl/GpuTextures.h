#pragma once
// Private to the engine: GL textures for Texture assets. A texture is uploaded the first time it is
// drawn and again after its pixels change; a freed Texture's GL texture is deleted at the next frame.
// Callers other than the release hook need a current GL context (the renderer's, the UI's).

#include <cstdint>

namespace qx {
class Texture;
}

namespace qx::detail {

// The GL texture name to bind for drawing with `texture`.
unsigned GpuTextureName(const Texture& texture);
// A 1x1 opaque white texture, for materials without a texture.
unsigned GpuWhiteTexture();
// Called by ~Texture; needs no context.
void ReleaseGpuTexture(uint64_t serial);
// Deletes the GL textures of freed Texture assets.
void DeleteReleasedGpuTextures();
// The context is going away: forget every GL texture name without calling GL.
void ForgetAllGpuTextures();

}  // namespace qx::detail
