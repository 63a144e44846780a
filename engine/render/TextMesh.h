#pragma once
// Text standing in the 3D scene (the cannon's shell counter), in the object's XY plane and read from
// its -Z side, by a camera looking along +Z. The anchor places the text around the object's origin.
// Glyphs come from the UI's font; the renderer draws the text in the transparent pass.

#include <array>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/NamedEnumCodec.h"
#include "engine/render/Renderer.h"

namespace qx {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
inline constexpr std::array<EnumName<TextAnchor>, 9> kTextAnchorNames{{
    {TextAnchor::UpperLeft, "UpperLeft"},
    {TextAnchor::UpperCenter, "UpperCenter"},
    {TextAnchor::UpperRight, "UpperRight"},
    {TextAnchor::MiddleLeft, "MiddleLeft"},
    {TextAnchor::MiddleCenter, "MiddleCenter"},
    {TextAnchor::MiddleRight, "MiddleRight"},
    {TextAnchor::LowerLeft, "LowerLeft"},
    {TextAnchor::LowerCenter, "LowerCenter"},
    {TextAnchor::LowerRight, "LowerRight"},
}};
template <>
struct FieldCodec<TextAnchor> : NamedEnumCodec<TextAnchor, kTextAnchorNames> {};

class TextMesh : public Renderer {
 public:
  std::string text;  // UTF-8; "\n" starts a new line
  Color color = kWhite;
  int fontSize = 10;
  float characterSize = 1.0f;
  float lineSpacing = 1.0f;  // times the font's line height
  // Also lines up the lines: left, centred or right.
  TextAnchor anchor = TextAnchor::MiddleCenter;

  // The font's em in world units, before the object's scale.
  float emSize() const { return characterSize * static_cast<float>(fontSize) / 10.0f; }

  ~TextMesh() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace qx
