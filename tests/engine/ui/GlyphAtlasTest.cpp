/*
 * Checks the way from a character to its quad: the atlas that stores glyph bitmaps by key, the
 * font that rasterises into a shared atlas, and the text that builds a mesh from the result. The
 * atlas is filled with large blocks until it grows and finally starts over. The later tests read
 * back the stored pixels and the vertices.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIMesh.h"
#include "tests/engine/ui/UIFixture.h"

namespace qx::test {
namespace {

TEST(GlyphAtlasTest, GlyphsArePlacedOnceAndTheAtlasGrowsThenStartsOver) {
  GlyphAtlas atlas;
  // One byte of coverage per pixel, all fully inked.
  const std::vector<uint8_t> block(200 * 200, 255);
  const AtlasGlyph* first = atlas.Place(1, {200, 200}, {0, 200}, block);
  ASSERT_TRUE(first);
  EXPECT_EQ(atlas.Find(1), first);
  const auto firstGeneration = atlas.generation();
  // Each 200 x 200 glyph takes a 202 x 202 cell: 5 to a shelf, one shelf in the first 256 rows.
  uint64_t key = 2;
  while (atlas.generation() == firstGeneration) ASSERT_TRUE(atlas.Place(key++, {200, 200}, {0, 200}, block));
  // Keys 1 to 5 fill the first shelf. Key 6 needs a second one, and 2 x 202 = 404 rows exceed 256,
  // so the atlas grows; the increment then leaves 7.
  EXPECT_EQ(key, 7u) << "grew when the first 256 rows were full";
  EXPECT_TRUE(atlas.Find(1)) << "growing keeps every glyph";
  // One pixel of border and 200 of glyph end at row 201, now out of 512 rows. Growing therefore
  // changes the coordinates of glyphs already placed, and earlier copies of them no longer fit.
  EXPECT_FLOAT_EQ(atlas.Find(1)->uvMax.y, 201.0f / 512.0f);
  while (atlas.Find(1)) ASSERT_TRUE(atlas.Place(key++, {200, 200}, {0, 200}, block));
  EXPECT_EQ(atlas.glyphCount(), 1u) << "started over with only the newest glyph";
  // Starting over happens only at the full height, and the texture keeps that height.
  EXPECT_EQ(atlas.texture()->height(), GlyphAtlas::kMaxHeight);

  // The byte count is right here, so the width alone causes the refusal.
  EXPECT_FALSE(atlas.Place(9999, {2000, 10}, {0, 0}, std::vector<uint8_t>(2000 * 10)))
      << "wider than the atlas";
  EXPECT_FALSE(atlas.Place(9998, {10, 10}, {0, 0}, std::vector<uint8_t>(3))) << "wrong byte count";
}

TEST(GlyphAtlasTest, FontGlyphsSitInTheSharedAtlasWithTheirCoverage) {
  const auto& font = Font::Default();
  ASSERT_TRUE(font) << font.error();
  const AtlasGlyph* glyph = font.value()->Glyph(U'钻', 32);
  ASSERT_TRUE(glyph);
  EXPECT_GT(glyph->size.x, 10);
  EXPECT_GT(glyph->size.y, 10);
  EXPECT_GT(glyph->uvMax.x, glyph->uvMin.x);
  // A copy, because the second lookup may return the same pointer, and comparing that with itself
  // would prove nothing.
  const AtlasGlyph copy = *glyph;
  const AtlasGlyph* again = font.value()->Glyph(U'钻', 32);
  EXPECT_EQ(again->uvMin, copy.uvMin) << "rasterised once";

  const auto& texture = Font::Atlas().texture();
  // The middle of the glyph in texture coordinates, scaled to whole pixels.
  const glm::ivec2 center = glm::ivec2(glm::vec2(again->uvMin + again->uvMax) * 0.5f *
                                       glm::vec2(texture->width(), texture->height()));
  int covered = 0;
  for (int dy = -3; dy <= 3; ++dy) {
    for (int dx = -3; dx <= 3; ++dx) {
      const size_t pixel = (static_cast<size_t>(center.y + dy) * static_cast<size_t>(texture->width()) +
                            static_cast<size_t>(center.x + dx)) *
                           4;
      // Pixels have four bytes, and the coverage is in the last one, alpha. The loops look at 7 x
      // 7 pixels, so a thin gap at the exact centre does no harm.
      covered += texture->pixels()[pixel + 3] > 128;
    }
  }
  EXPECT_GT(covered, 0) << "the dense middle of the character is inked";
}

using TextMeshTest = UIFixture;

TEST_F(TextMeshTest, ATextDrawsOneQuadPerVisibleCharacterInsideItsBox) {
  SetScreen(1080, 1920);
  Canvas& canvas = MakeCanvas();
  auto* text = MakeRect(canvas, "Label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}})
                   .object()
                   .AddComponent<Text>();
  text->text = "最高分: <color=#FFDF49>130</color>";
  text->fontSize = 40;
  text->alignment = TextAnchor::MiddleCenter;
  LayOut();
  UIMesh mesh;
  text->PopulateMesh(mesh);
  EXPECT_EQ(mesh.triangleCount(), 2u * 7u) << "7 inked characters; the space and the tags draw nothing";
  // The box is 400 x 200 with its pivot in the middle, so it reaches 200 and 100 units to either
  // side.
  for (const UIVertex& vertex : mesh.vertices) {
    EXPECT_LE(std::abs(vertex.position.x), 200.0f);
    EXPECT_LE(std::abs(vertex.position.y), 100.0f);
  }
  // The last vertex belongs to the final 0, inside the colour tag: DF is 223 and 49 is 73.
  const Color last = mesh.vertices.back().color;
  EXPECT_LT(glm::length(last - Color(1, 223.0f / 255, 73.0f / 255, 1)), 1e-4f);
  // The canvas doubles the size on screen (scale 1.5 here): glyphs come from 60-pixel bitmaps but keep
  // their size in canvas units.
  const float width = mesh.vertices[2].position.x - mesh.vertices[0].position.x;
  EXPECT_GT(width, 20.0f);
  // A 60-pixel bitmap used without dividing by the scale of 1.5 would come out wider than this.
  EXPECT_LT(width, 44.0f);
}

}  // namespace
}  // namespace qx::test
