/*
 * Turns a string into textured glyph quads. PopulateMesh calls Layout, which decodes the UTF-8,
 * colours each character and has LayOutText place them in canvas units; AddTextGlyphs then fetches
 * bitmaps at the on-screen pixel size and scales them back to those units.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMesh.h"
#include "engine/ui/Utf8.h"

namespace qx {

QX_REGISTER_COMPONENT(Text) {
  type.Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("color", &Text::color)
      .Field("material", &Text::material)
      .Field("raycastTarget", &Text::raycastTarget)
      .Field("alignment", &Text::alignment)
      .Field("horizontalOverflow", &Text::horizontalOverflow)
      .Field("verticalOverflow", &Text::verticalOverflow)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("supportRichText", &Text::supportRichText);
}

namespace {

Font* DefaultFont() {
  const auto& font = Font::Default();
  if (!font) {
    // The static's initialiser runs once, so a missing font is logged a single time and not at
    // every layout.
    static const bool logged = [&] {
      Log::Error("text: " + font.error());
      return true;
    }();
    (void)logged;
    return nullptr;
  }
  return font.value().get();
}

}  // namespace

void AddTextGlyphs(UIMesh& mesh, Font& font, const TextLayout& layout, float fontSize, float pixelsPerUnit) {
  // Glyphs come in whole pixel sizes of at least 1. Size 14 at scale 1.3 is 18.2, so 18 is used
  // and each bitmap pixel covers 14 / 18 = 0.78 units, which keeps the quads at the layout's size.
  const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
  // Units per bitmap pixel at the size the glyphs were drawn.
  const float unitsPerPixel = fontSize / static_cast<float>(pixelSize);
  for (const LaidGlyph& laid : layout.glyphs) {
    const AtlasGlyph* glyph = font.Glyph(laid.codepoint, pixelSize);
    // Skipping a glyph shifts nothing, because the layout has already fixed every pen position.
    if (!glyph || glyph->size.x == 0 || glyph->size.y == 0) continue;
    // The bearing gives the bitmap's left and top edges from the pen, so its height is taken off
    // to reach the bottom.
    const glm::vec2 min =
        laid.pen + glm::vec2(glyph->bearing.x, glyph->bearing.y - glyph->size.y) * unitsPerPixel;
    const glm::vec2 max = min + glm::vec2(glyph->size) * unitsPerPixel;
    mesh.AddQuad(min, max, glyph->uvMin, glyph->uvMax, laid.color);
  }
}

TextLayout Text::Layout() {
  Font* font = DefaultFont();
  if (!font) return {};
  const std::u32string decoded = DecodeUtf8(text);
  const std::vector<StyledChar> styled =
      supportRichText ? ParseRichText(decoded, color) : PlainText(decoded, color);
  TextLayoutSettings settings;
  settings.rect = rectTransform().rect();
  settings.fontSize = static_cast<float>(std::max(fontSize, 0));
  settings.alignment = alignment;
  settings.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  settings.truncate = verticalOverflow == VerticalWrapMode::Truncate;
  settings.lineSpacing = lineSpacing;
  return LayOutText(*font, styled, settings);
}

float Text::ScreenScale() const {
  const float scale = std::abs(transform().lossyScale().y);
  // A zero, infinite or NaN scale falls back to 1, as it could not give a usable pixel size.
  return std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

void Text::PopulateMesh(UIMesh& mesh) {
  Font* font = DefaultFont();
  // Refusing sizes of zero or less also keeps the units per pixel above zero.
  if (!font || text.empty() || fontSize <= 0) return;
  AddTextGlyphs(mesh, *font, Layout(), static_cast<float>(fontSize), ScreenScale());
}

std::shared_ptr<Texture> Text::mainTexture() const { return Font::Atlas().textureHandle(); }

}  // namespace qx
