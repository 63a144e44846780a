#pragma once
// A UTF-8 text on a canvas, in the default font (see Font.h): size, colour, alignment in its rectangle,
// wrapping, line spacing and inline colour tags (see RichText.h). Glyphs are drawn at the text's size on
// screen, so they stay sharp at every canvas scale.

#include <array>
#include <memory>
#include <string>

#include "engine/render/NamedEnumCodec.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace qx {

class Font;

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

inline constexpr std::array<EnumName<HorizontalWrapMode>, 2> kHorizontalWrapModeNames{{
    {HorizontalWrapMode::Wrap, "Wrap"},
    {HorizontalWrapMode::Overflow, "Overflow"},
}};
inline constexpr std::array<EnumName<VerticalWrapMode>, 2> kVerticalWrapModeNames{{
    {VerticalWrapMode::Truncate, "Truncate"},
    {VerticalWrapMode::Overflow, "Overflow"},
}};
template <>
struct FieldCodec<HorizontalWrapMode> : NamedEnumCodec<HorizontalWrapMode, kHorizontalWrapModeNames> {};
template <>
struct FieldCodec<VerticalWrapMode> : NamedEnumCodec<VerticalWrapMode, kVerticalWrapModeNames> {};

class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1.0f;
  bool supportRichText = true;

  // The lines and glyph positions for the current text and rectangle; empty without a font.
  TextLayout Layout();

  void PopulateMesh(UIMesh& mesh) override;
  std::shared_ptr<Texture> mainTexture() const override;

 private:
  // Pixels per canvas unit where the text stands on screen.
  float ScreenScale() const;
};

// Adds the glyphs of a laid-out text as textured quads from the shared atlas, drawn at
// `pixelsPerUnit` times the layout's size. Shared with world-space text.
void AddTextGlyphs(UIMesh& mesh, Font& font, const TextLayout& layout, float fontSize, float pixelsPerUnit);

}  // namespace qx
