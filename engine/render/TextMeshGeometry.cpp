/*
 * Turns a world text into a triangle list: the UI code decodes and lays out the string in world
 * units, and each resulting corner is then moved by the object's matrix.
 */
#include "engine/render/TextMeshGeometry.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIMesh.h"
#include "engine/ui/Utf8.h"

namespace qx {
namespace {

Font* DefaultFont() {
  // Lives across calls, so a missing font is logged once although each call tries to open it
  // again.
  static bool reported = false;
  auto font = Font::Default();
  if (!font) {
    if (!reported) Log::Error("world text: " + font.error());
    reported = true;
    return nullptr;
  }
  return font.value().get();
}

}  // namespace

bool AppendTextMeshGlyphs(const TextMesh& text, float pixelsPerEm, std::vector<SpriteVertex>& out) {
  Font* font = DefaultFont();
  if (!font) return false;
  const float em = text.emSize();
  TextLayoutSettings settings;
  // A rectangle of no size at the object's origin: the anchor then places the text around that point.
  settings.fontSize = em;
  settings.alignment = text.anchor;
  settings.wrap = false;
  settings.truncate = false;
  settings.lineSpacing = text.lineSpacing;
  const TextLayout layout = LayOutText(*font, PlainText(DecodeUtf8(text.text), text.color), settings);
  UIMesh glyphs;
  // The last argument is pixels per world unit: 64 pixels per em with an em of 0.5 gives 128. A
  // zero em gives 0 instead of a division by zero.
  AddTextGlyphs(glyphs, *font, layout, em, em > 0.0f ? pixelsPerEm / em : 0.0f);
  const glm::mat4& toWorld = text.transform().localToWorldMatrix();
  // Following the indices repeats shared corners, so the output needs no index buffer.
  for (const uint32_t index : glyphs.indices) {
    const UIVertex& corner = glyphs.vertices[index];
    out.push_back({glm::vec3(toWorld * glm::vec4(corner.position, 0.0f, 1.0f)), corner.uv, corner.color});
  }
  return true;
}

}  // namespace qx
