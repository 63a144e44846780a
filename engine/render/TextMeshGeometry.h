#pragma once
// The glyph quads of a TextMesh in world space, from the UI's font and its shared glyph atlas. Works
// headless: it needs FreeType, not GL.

#include <vector>

#include "engine/render/SpriteVertex.h"

namespace qx {

class TextMesh;

// Appends two triangles per visible glyph, rasterised for `pixelsPerEm` screen pixels per em. Texture
// coordinates point into Font::Atlas(); they hold until the atlas's generation changes. False when no
// font can be opened (the log says why, once).
bool AppendTextMeshGlyphs(const TextMesh& text, float pixelsPerEm, std::vector<SpriteVertex>& out);

}  // namespace qx
