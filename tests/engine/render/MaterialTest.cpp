/*
 * Writes material and texture files into an asset folder, loads them through Resources and checks
 * the settings read, the defaults and the wording of errors. Further tests work on Material and
 * Texture objects made in code: property names, render queues, pixel replacement and PNG writing.
 * The texture tests follow one path: loading reads the header, the first pixels() call decodes,
 * and dropping the decoded copy makes the next call decode again.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/AssetFolder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace qx::test {
namespace {

// Writes a small PNG whose top-left pixel is red and the rest blue.
void WriteTestPng(const std::filesystem::path& file) {
  RgbaImage image;
  image.width = 2;
  image.height = 2;
  // Four bytes per pixel, 2 x 2 x 4 = 16, with the top row first.
  image.rgba = {255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255};
  // ASSERT only leaves this function, so a failed write is reported but the calling test still
  // runs on.
  ASSERT_TRUE(WritePng(file, image).ok());
}

class MaterialFileTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::filesystem::create_directories(assets_.path() / "Textures");
    WriteTestPng(assets_.path() / "Textures/Checker.png");
  }

  // Resources takes the path inside the asset folder without its ending, so "Materials/M" finds
  // Materials/M.mat.json.
  Result<std::shared_ptr<Material>> Load(const std::string& json) {
    assets_.Write("Materials/M.mat.json", json);
    return Resources::Load<Material>("Materials/M");
  }

  AssetFolder assets_;
};

TEST_F(MaterialFileTest, ReadsEverySetting) {
  // Names under floats, vectors and textures are taken as spelled; the lookups below must use the
  // same spelling.
  auto loaded = Load(R"({"shader": "unlit", "color": [1, 0.5, 0.25, 0.5], "mainTexture": "Textures/Checker",
    "textureOffset": [0.25, 0], "textureScale": [0.5, 2], "transparent": true, "blend": "additive",
    "renderQueue": 3100, "doubleSided": true, "floats": {"_Silder": 3}, "vectors": {"_Center": [1, 2, 3, 4]},
    "textures": {"_Mask": "Textures/Checker"}})");
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  const Material& material = *loaded.value();
  EXPECT_EQ(material.shader(), "unlit");
  EXPECT_EQ(material.color(), Color(1, 0.5f, 0.25f, 0.5f));
  ASSERT_NE(material.mainTexture(), nullptr);
  EXPECT_EQ(material.mainTexture()->width(), 2);
  EXPECT_EQ(material.mainTextureOffset(), glm::vec2(0.25f, 0));
  EXPECT_EQ(material.mainTextureScale(), glm::vec2(0.5f, 2));
  EXPECT_TRUE(material.DrawsTransparent());
  EXPECT_EQ(material.blend(), BlendMode::Additive);
  EXPECT_EQ(material.renderQueue(), 3100);
  EXPECT_TRUE(material.doubleSided());
  EXPECT_EQ(material.GetFloat("_Silder"), 3.0f);
  EXPECT_EQ(material.GetVector("_Center"), glm::vec4(1, 2, 3, 4));
  // Compares pointers, not pixels: both keys name one path and must give the same Texture object.
  EXPECT_EQ(material.GetTexture("_Mask"), material.mainTexture()) << "one texture file loads once";
  EXPECT_EQ(material.resourcePath(), "Materials/M");
}

TEST_F(MaterialFileTest, DefaultsToAnOpaqueWhiteLitSurface) {
  // Every key is optional, so an empty object is a valid material and shows the defaults alone.
  auto loaded = Load("{}");
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  EXPECT_EQ(loaded.value()->shader(), "lit");
  EXPECT_EQ(loaded.value()->color(), kWhite);
  EXPECT_EQ(loaded.value()->mainTexture(), nullptr);
  EXPECT_EQ(loaded.value()->renderQueue(), Material::kGeometryQueue);
  EXPECT_FALSE(loaded.value()->DrawsTransparent());
}

struct BadMaterial {
  // Becomes the last part of the test's name, so it must be unique in the list and made of
  // letters, digits or underscores.
  const char* name;
  // The whole text of the material file, which may be invalid JSON on purpose.
  const char* json;
  const char* expected;  // part of the error, after the file name
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MaterialErrorTest : public MaterialFileTest, public ::testing::WithParamInterface<BadMaterial> {};

TEST_P(MaterialErrorTest, NamesTheFileAndTheFault) {
  auto loaded = Load(GetParam().json);
  ASSERT_FALSE(loaded.ok());
  // Both parts are searched for separately, so the wording between the file name and the fault may
  // change freely.
  EXPECT_NE(loaded.error().find("M.mat.json"), std::string::npos) << loaded.error();
  EXPECT_NE(loaded.error().find(GetParam().expected), std::string::npos) << loaded.error();
}

// Each entry runs as its own test, for example
// Files/MaterialErrorTest.NamesTheFileAndTheFault/ShortColor. A new kind of bad file needs just
// one more entry, with expected set to a piece of the message that no other fault would produce.
INSTANTIATE_TEST_SUITE_P(
    Files, MaterialErrorTest,
    ::testing::Values(BadMaterial{"NotJson", "{\"shader\": ", "not valid JSON"},
                      BadMaterial{"NotAnObject", "[1, 2]", "expected a JSON object"},
                      BadMaterial{"UnknownKey", R"({"colour": [1, 1, 1, 1]})", "unknown key \"colour\""},
                      BadMaterial{"UnknownShader", R"({"shader": "toon"})", "unknown shader \"toon\""},
                      BadMaterial{"ShortColor", R"({"color": [1, 1, 1]})", "color: expected a list of 4"},
                      BadMaterial{"MissingTexture", R"({"mainTexture": "Textures/Nope"})", "Textures/Nope"},
                      BadMaterial{"EscapingTexture", R"({"mainTexture": "../secret"})", "\"..\""},
                      BadMaterial{"Blend", R"({"blend": "multiply"})", "blend: expected"},
                      BadMaterial{"Queue", R"({"renderQueue": -5})", "renderQueue: expected"},
                      BadMaterial{"FloatTable", R"({"floats": {"_Silder": "wide"}})", "floats._Silder"}),
    [](const ::testing::TestParamInfo<BadMaterial>& bad) { return std::string(bad.param.name); });

TEST(MaterialProperties, TheGamesPropertyNamesReachTheMainColourAndTexture) {
  Material material;
  auto texture = std::make_shared<Texture>(1, 1, std::vector<uint8_t>{1, 2, 3, 4});
  // "_Diffuse" and "_MainTex" reach the same main texture, as "_TintColor" and "_Color" reach the
  // same main colour, so a value set under one name must read back under the other.
  material.SetTexture("_Diffuse", texture);
  material.SetColor("_TintColor", Color(0.5f, 0.5f, 0.5f, 1));
  material.SetTextureOffset("_MainTex", {0.5f, 0});
  EXPECT_EQ(material.mainTexture(), texture);
  EXPECT_EQ(material.GetTexture("_MainTex"), texture);
  EXPECT_EQ(material.color(), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(material.GetColor("_Color"), material.color());
  EXPECT_EQ(material.mainTextureOffset(), glm::vec2(0.5f, 0));
  EXPECT_FALSE(material.HasProperty("_Silder"));
  // A float that was never set reads as 0, so only HasProperty can tell it from one set to 0.
  EXPECT_EQ(material.GetFloat("_Silder"), 0.0f);
}

TEST(MaterialProperties, ARenderQueueFromTheTransparentRangeDrawsTransparent) {
  Material material;
  // One below the limit and the limit itself: with no transparent flag set, the queue number alone
  // decides.
  material.SetRenderQueue(Material::kFirstTransparentQueue - 1);
  EXPECT_FALSE(material.DrawsTransparent());
  material.SetRenderQueue(Material::kFirstTransparentQueue);
  EXPECT_TRUE(material.DrawsTransparent());
  // A queue of -1 gives up the explicit number, after which the transparent flag chooses the
  // queue. Without this line the number set above would still stand.
  material.SetRenderQueue(-1);
  material.SetTransparent(true);
  EXPECT_EQ(material.renderQueue(), Material::kTransparentQueue);
}

// Adds nothing to the fixture; it only gives the texture tests a suite name of their own.
class TextureFileTest : public MaterialFileTest {};

TEST_F(TextureFileTest, KeepsRowsFromTheBottomUp) {
  auto texture = Resources::Load<Texture>("Textures/Checker");
  ASSERT_TRUE(texture.ok()) << texture.error();
  const auto& pixels = texture.value()->pixels();
  ASSERT_EQ(pixels.size(), 16u);
  // The file's top-left red pixel is the first pixel of the top row, which now comes last.
  EXPECT_EQ(pixels[8], 255);
  // Byte 0 is the red channel of the bottom-left pixel, which is blue. The top row starts at byte
  // 8, after one row of 2 pixels with 4 bytes each.
  EXPECT_EQ(pixels[0], 0);
}

TEST_F(TextureFileTest, BrokenFilesAreNamedInTheError) {
  assets_.Write("Textures/Text.png", "just words, no image");
  std::string truncated;
  {
    auto good = ReadTextFile(assets_.path() / "Textures/Checker.png");
    ASSERT_TRUE(good.ok());
    // A PNG starts with an 8-byte signature and a 25-byte header chunk, so 30 bytes stop inside
    // the header chunk's checksum.
    truncated = good.value().substr(0, 30);
  }
  assets_.Write("Textures/Cut.png", truncated);
  {
    // Whole up to its end chunk: the header reads well, the layout does not.
    auto good = ReadTextFile(assets_.path() / "Textures/Checker.png");
    ASSERT_TRUE(good.ok());
    // The end chunk has no data and takes 12 bytes: 4 for the length, 4 for the type and 4 for the
    // checksum.
    assets_.Write("Textures/NoEnd.png", good.value().substr(0, good.value().size() - 12));
  }
  for (const auto& [path, fault] :
       {std::pair{"Textures/Text", "not a PNG image"}, std::pair{"Textures/Cut", "broken PNG image"},
        std::pair{"Textures/NoEnd", "broken PNG image"}, std::pair{"Textures/Missing", "Textures/Missing"}}) {
    auto texture = Resources::Load<Texture>(path);
    ASSERT_FALSE(texture.ok()) << path;
    EXPECT_NE(texture.error().find(fault), std::string::npos) << texture.error();
    // A file that does not exist is reported by its resource path, so no ".png" is expected there.
    // The std::string is needed because comparing two char pointers would compare addresses.
    if (std::string(path) != "Textures/Missing") {
      EXPECT_NE(texture.error().find(std::string(path) + ".png"), std::string::npos) << texture.error();
    }
  }
}

TEST_F(TextureFileTest, DecodesOnFirstUseAndAgainAfterTheDecodedCopyIsDropped) {
  // The counter is shared by all textures, so the test compares with its starting value instead of
  // with 0.
  const size_t decodes = Texture::DecodeCount();
  auto texture = Resources::Load<Texture>("Textures/Checker");
  ASSERT_TRUE(texture.ok()) << texture.error();
  EXPECT_EQ(texture.value()->width(), 2);
  EXPECT_EQ(texture.value()->height(), 2);
  // Width and height are known by now although nothing has been decoded; they come from the file's
  // header.
  EXPECT_FALSE(texture.value()->hasPixels());
  EXPECT_EQ(Texture::DecodeCount(), decodes);
  // A copy and not a reference, because the drop below discards the pixels a reference would point
  // to.
  const std::vector<uint8_t> first = texture.value()->pixels();
  EXPECT_EQ(Texture::DecodeCount(), decodes + 1);
  texture.value()->DropDecodedPixels();
  EXPECT_FALSE(texture.value()->hasPixels());
  EXPECT_EQ(texture.value()->pixels(), first);
  EXPECT_EQ(Texture::DecodeCount(), decodes + 2);
}

TEST_F(TextureFileTest, ImageDataThatCannotBeDecodedIsNamedAndDrawsWhite) {
  auto good = ReadTextFile(assets_.path() / "Textures/Checker.png");
  ASSERT_TRUE(good.ok());
  std::string damaged = good.value();
  // A chunk's data follows directly after its four-letter type, so the compressed stream begins at
  // data + 4.
  const size_t data = damaged.find("IDAT");
  ASSERT_NE(data, std::string::npos);
  // The compressed stream's first bytes: a zlib header no decoder accepts, the chunk layout intact.
  damaged[data + 4] = '\xff';
  damaged[data + 5] = '\xff';
  assets_.Write("Textures/Damaged.png", damaged);
  auto texture = Resources::Load<Texture>("Textures/Damaged");
  // Loading looks at the chunk layout and not at the compressed data, so it succeeds here and the
  // fault shows only at the first pixels() call.
  ASSERT_TRUE(texture.ok()) << texture.error();
  LogCapture log;
  // Four bytes of 255 are one opaque white pixel. The failed decode also changes the size to 1 x
  // 1, so the size must be checked after this call.
  EXPECT_EQ(texture.value()->pixels(), std::vector<uint8_t>(4, 255));
  EXPECT_EQ(texture.value()->width(), 1);
  EXPECT_EQ(texture.value()->height(), 1);
  EXPECT_TRUE(log.Has(LogLevel::Error, {"Textures/Damaged.png", "broken PNG image"}));
}

TEST_F(TextureFileTest, ATextureMadeInCodeKeepsItsPixels) {
  Texture texture(1, 1, {1, 2, 3, 4});
  // There is no file to decode from again, so dropping must leave the pixels of such a texture in
  // place.
  texture.DropDecodedPixels();
  EXPECT_TRUE(texture.hasPixels());
  EXPECT_EQ(texture.pixels(), (std::vector<uint8_t>{1, 2, 3, 4}));
}

TEST(TexturePixels, RefusesAWrongByteCountAndKeepsTheOldImage) {
  Texture texture(2, 1, std::vector<uint8_t>(8, 7));
  const uint64_t version = texture.version();
  // 2 x 2 pixels need 16 bytes and only 8 are given.
  EXPECT_FALSE(texture.SetPixels(2, 2, std::vector<uint8_t>(8, 0)).ok());
  // Zero bytes would match 0 x 2 pixels, so this is refused for the empty size and not for the
  // byte count.
  EXPECT_FALSE(texture.SetPixels(0, 2, {}).ok());
  EXPECT_EQ(texture.height(), 1);
  // The version moves only when the image really changes; a refused call must leave it alone.
  EXPECT_EQ(texture.version(), version);
  EXPECT_TRUE(texture.SetPixels(1, 1, {1, 2, 3, 4}).ok());
  EXPECT_GT(texture.version(), version);
}

TEST(PngWriter, NamesAFileItCannotWrite) {
  RgbaImage image;
  image.width = image.height = 1;
  image.rgba = {1, 2, 3, 255};
  auto written = WritePng("/nonexistent-dir/shot.png", image);
  ASSERT_FALSE(written.ok());
  EXPECT_NE(written.error().find("/nonexistent-dir/shot.png"), std::string::npos);
}

}  // namespace
}  // namespace qx::test
