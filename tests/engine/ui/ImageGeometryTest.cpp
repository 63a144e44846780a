/*
 * Checks the meshes built for partly filled images and the rectangles and sizes derived from a
 * sprite. The fill table builds a mesh per row, compares its area with the rectangle's, and checks
 * that its texture coordinates still match its positions. Area alone can't tell which part is
 * shown, so radial rows may also name the rim point where the sweep ends, and a separate test
 * compares left and right fills. The last test runs the same geometry through an Image component.
 */
#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "engine/ui/ImageGeometry.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIMesh.h"
#include "tests/engine/ui/UIFixture.h"

namespace qx::test {
namespace {

// Minimum corner, then size. It is twice as wide as high and centred on the origin, so mixing up
// the axes or taking the size for a maximum corner changes the results.
const Rect kRect{{-100, -50}, {200, 100}};
const UVRect kFullUV{{0, 0}, {1, 1}};

float Area(const UIMesh& mesh) {
  float area = 0.0f;
  // Triangles are summed without sign, so winding doesn't matter but overlapping ones count twice.
  // Writing the bound as i + 2 keeps an empty index list from wrapping the unsigned size.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const glm::vec2 a = mesh.vertices[mesh.indices[i]].position;
    const glm::vec2 b = mesh.vertices[mesh.indices[i + 1]].position;
    const glm::vec2 c = mesh.vertices[mesh.indices[i + 2]].position;
    area += 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
  }
  return area;
}

// Every vertex stays in the rectangle, and its texture coordinate is its place there mapped into `uv`.
void ExpectInsideWithMatchingUV(const UIMesh& mesh, const UVRect& uv) {
  // An empty mesh passes this loop, so callers need the area check to notice missing geometry.
  for (const UIVertex& vertex : mesh.vertices) {
    const glm::vec2 unit = (vertex.position - kRect.min) / kRect.size;
    EXPECT_GE(unit.x, -1e-4f);
    EXPECT_LE(unit.x, 1 + 1e-4f);
    EXPECT_GE(unit.y, -1e-4f);
    EXPECT_LE(unit.y, 1 + 1e-4f);
    ExpectNear(vertex.uv, uv.min + unit * (uv.max - uv.min), 1e-4f);
  }
}

struct FillRow {
  const char* name;
  FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  float expectedShare;  // of the rectangle's area
  // Left at zero, it means the row makes no claim about the end point.
  glm::vec2 lastRim;    // where a radial fill ends, in the unit square
};

TEST(ImageGeometryTest, FilledImagesShowTheRightPartOfThePicture) {
  // A third of a turn is 120 degrees: a full quarter (0.25) plus a triangle 30 degrees past the
  // right-hand middle. Its legs are 0.5 and 0.5 * tan 30 = 0.289, which adds 0.072 and gives about
  // 0.322. The angle is measured in the unit square, not in the stretched rectangle.
  const float third = 0.25f + 0.5f * 0.5f * 0.5f * std::tan(30.0f * 3.14159265f / 180.0f);
  const FillRow rows[] = {
      {"horizontal from the left", FillMethod::Horizontal, 0, true, 0.25f, 0.25f, {}},
      {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.25f, 0.25f, {}},
      {"vertical from the top", FillMethod::Vertical, 1, true, 0.6f, 0.6f, {}},
      {"radial top clockwise, an eighth", FillMethod::Radial360, 2, true, 0.125f, 0.125f, {1, 1}},
      {"radial top clockwise, a quarter", FillMethod::Radial360, 2, true, 0.25f, 0.25f, {1, 0.5f}},
      {"radial top clockwise, a third",
       FillMethod::Radial360,
       2,
       true,
       1.0f / 3.0f,
       third,
       {1, 0.5f - 0.5f * std::tan(30.0f * 3.14159265f / 180.0f)}},
      {"radial top clockwise, a half", FillMethod::Radial360, 2, true, 0.5f, 0.5f, {0.5f, 0}},
      {"radial bottom counter-clockwise, a quarter",
       FillMethod::Radial360,
       0,
       false,
       0.25f,
       0.25f,
       {1, 0.5f}},
      {"radial left clockwise, three quarters", FillMethod::Radial360, 3, true, 0.75f, 0.75f, {0.5f, 0}},
      {"radial right clockwise, nearly all", FillMethod::Radial360, 1, true, 0.999f, 0.999f, {}},
      {"radial full", FillMethod::Radial360, 0, true, 1.0f, 1.0f, {}},
      {"over one is full", FillMethod::Horizontal, 0, true, 1.5f, 1.0f, {}},
      {"zero is nothing", FillMethod::Radial360, 2, true, 0.0f, 0.0f, {}},
      {"not a number is nothing",
       FillMethod::Vertical,
       0,
       true,
       std::numeric_limits<float>::quiet_NaN(),
       0.0f,
       {}},
  };
  // Both the offset and the scale differ from the full texture's, so ignoring either one fails:
  // unit point (0.25, 1) must map to (0.625, 0.5).
  const UVRect spriteUV{{0.5f, 0.0f}, {1.0f, 0.5f}};
  for (const FillRow& row : rows) {
    SCOPED_TRACE(row.name);
    UIMesh mesh;
    // The amount comes before the direction here, the reverse of their order in FillRow.
    AddFilledImage(mesh, kRect, spriteUV, kWhite, {row.method, row.origin, row.amount, row.clockwise});
    // Share of area and share of turn differ slightly between the quarters: 0.999 of a turn covers
    // about 0.9992, which the tolerance allows.
    EXPECT_NEAR(Area(mesh) / (kRect.width() * kRect.height()), row.expectedShare, 2e-3f);
    ExpectInsideWithMatchingUV(mesh, spriteUV);
    if (row.lastRim != glm::vec2(0.0f)) {
      ASSERT_FALSE(mesh.vertices.empty());
      // Relies on the mesh builder adding the end of the sweep as its last vertex.
      ExpectNear((mesh.vertices.back().position - kRect.min) / kRect.size, row.lastRim, 1e-4f);
    }
  }
}

TEST(ImageGeometryTest, HorizontalFillsTakeTheirSideOfTheTexture) {
  UIMesh left;
  AddFilledImage(left, kRect, kFullUV, kWhite, {FillMethod::Horizontal, 0, 0.25f, true});
  UIMesh right;
  AddFilledImage(right, kRect, kFullUV, kWhite, {FillMethod::Horizontal, 1, 0.25f, true});
  // The starting extremes lie far outside the texture range, so an empty mesh fails the checks
  // below.
  float leftMax = -1e9f;
  float rightMin = 1e9f;
  for (const UIVertex& vertex : left.vertices) leftMax = std::max(leftMax, vertex.uv.x);
  for (const UIVertex& vertex : right.vertices) rightMin = std::min(rightMin, vertex.uv.x);
  EXPECT_FLOAT_EQ(leftMax, 0.25f);
  EXPECT_FLOAT_EQ(rightMin, 0.75f);
}

TEST(ImageGeometryTest, PreservedAspectFitsTheSpriteByThePivot) {
  struct Row {
    glm::vec2 sprite;
    glm::vec2 pivot;
    Rect expected;
  };
  const Row rows[] = {
      {{50, 50}, {0.5f, 0.5f}, {{-50, -50}, {100, 100}}},
      {{50, 50}, {0, 0}, {{-100, -50}, {100, 100}}},
      {{50, 50}, {1, 1}, {{0, -50}, {100, 100}}},
      {{400, 100}, {0.5f, 0.5f}, {{-100, -25}, {200, 50}}},
      {{400, 100}, {0.5f, 1}, {{-100, 0}, {200, 50}}},
      {{0, 10}, {0.5f, 0.5f}, kRect},
  };
  for (const Row& row : rows) {
    // The smaller ratio sets the scale and the pivot shares out the spare room. A 50 x 50 sprite
    // grows by min(4, 2) to 100 x 100, leaving 100 units of width; pivot 0.5 puts half of that on
    // the left, so x starts at -50. A sprite with a zero side leaves the rectangle as it was.
    const Rect fitted = FitAspect(kRect, row.pivot, row.sprite);
    ExpectNear(fitted.min, row.expected.min);
    ExpectNear(fitted.size, row.expected.size);
  }
}

using ImageComponentTest = UIFixture;

TEST_F(ImageComponentTest, NativeSizeAndFillComeFromTheSprite) {
  SetScreen(720, 1280);
  Canvas& canvas = MakeCanvas();
  Image& image = MakeImage(canvas, "Icon", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  image.sprite = std::make_shared<Sprite>(glm::vec2(64, 32));
  image.SetNativeSize();
  ExpectNear(image.rectTransform().size(), {64, 32});
  // The image started out stretched over its parent; the anchors must meet for its size to stop
  // depending on the parent's.
  EXPECT_EQ(image.rectTransform().anchorMin(), image.rectTransform().anchorMax());

  image.type = ImageType::Filled;
  image.fillMethod = FillMethod::Horizontal;
  image.fillAmount = 0.5f;
  image.color = {1, 0, 0, 0.5f};
  UIMesh mesh;
  image.PopulateMesh(mesh);
  // Half of the 64 width at the full height of 32.
  EXPECT_NEAR(Area(mesh), 32 * 32, 1e-3f);
  for (const UIVertex& vertex : mesh.vertices) EXPECT_EQ(vertex.color, image.color);
}

}  // namespace
}  // namespace qx::test
