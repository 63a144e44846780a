/*
 * Turns a TextMesh into glyph triangles and checks their position, size and number through the box
 * around all vertices. SetUp makes one object with the text "12", and Glyphs builds fresh vertices
 * at each call, so a test can change the anchor, size or text and compare the results.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/TextMesh.h"
#include "engine/render/TextMeshGeometry.h"
#include "engine/ui/Font.h"
#include "tests/support/EngineFixture.h"

namespace qx::test {
namespace {

// Starts inside out, so the first vertex sets both corners. With no vertices, min stays above max.
struct Extent {
  glm::vec3 min{1e9f};
  glm::vec3 max{-1e9f};
};

Extent ExtentOf(const std::vector<SpriteVertex>& vertices) {
  Extent extent;
  for (const SpriteVertex& vertex : vertices) {
    extent.min = glm::min(extent.min, vertex.position);
    extent.max = glm::max(extent.max, vertex.position);
  }
  return extent;
}

class TextMeshGeometryTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // A skip in SetUp also keeps the test body from running, so text_ is not used while it is
    // still null.
    if (!Font::Default().ok()) GTEST_SKIP() << "no system font: " << Font::Default().error();
    text_ = scene().CreateObject("Counter").AddComponent<TextMesh>();
    text_->text = "12";
  }

  std::vector<SpriteVertex> Glyphs() {
    std::vector<SpriteVertex> vertices;
    EXPECT_TRUE(AppendTextMeshGlyphs(*text_, 32.0f, vertices));
    return vertices;
  }

  TextMesh* text_ = nullptr;
};

TEST_F(TextMeshGeometryTest, CentresTheTextOnTheObjectInItsPlane) {
  text_->transform().SetPosition({5, 2, 3});
  const auto vertices = Glyphs();
  ASSERT_EQ(vertices.size(), 12u) << "two glyphs, two triangles each";
  const Extent extent = ExtentOf(vertices);
  EXPECT_NEAR((extent.min.x + extent.max.x) / 2, 5.0f, 0.1f);
  EXPECT_NEAR((extent.min.y + extent.max.y) / 2, 2.0f, 0.2f);
  EXPECT_FLOAT_EQ(extent.min.z, 3.0f);
  EXPECT_FLOAT_EQ(extent.max.z, 3.0f);
  EXPECT_GT(extent.max.y - extent.min.y, 0.4f) << "digits of a 1-unit em";
  EXPECT_LT(extent.max.y - extent.min.y, 1.2f);
}

TEST_F(TextMeshGeometryTest, AnchorsAndSizeMoveAndScaleTheGlyphs) {
  const Extent centred = ExtentOf(Glyphs());
  text_->anchor = TextAnchor::LowerLeft;
  const Extent lowerLeft = ExtentOf(Glyphs());
  EXPECT_GE(lowerLeft.min.x, -0.01f);
  // With the lower left corner on the object, the text extends up and to the right, so its bottom
  // edge rises compared with the centred text.
  EXPECT_GT(lowerLeft.min.y, centred.min.y);
  text_->characterSize = 2.0f;
  const Extent doubled = ExtentOf(Glyphs());
  // Both widths are taken with the same anchor, so only characterSize can account for the factor
  // of 2.
  EXPECT_NEAR(doubled.max.x - doubled.min.x, 2.0f * (lowerLeft.max.x - lowerLeft.min.x), 0.05f);
}

TEST_F(TextMeshGeometryTest, SpacesAndEmptyTextsDrawNothing) {
  text_->text = " ";
  // Glyphs() also expects the call to succeed, so having nothing to draw must not be reported as a
  // failure.
  EXPECT_TRUE(Glyphs().empty());
  text_->text.clear();
  EXPECT_TRUE(Glyphs().empty());
}

}  // namespace
}  // namespace qx::test
