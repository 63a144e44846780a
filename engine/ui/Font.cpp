/*
 * Opens font faces with FreeType, finds the default one through fontconfig, and supplies text
 * measurements and rendered glyphs. Measurements come from unscaled font units and are multiplied
 * by the wanted size, so they do not depend on the pixel size set on the face. Glyph renders at a
 * whole pixel size and puts the result in one atlas shared by all fonts, where the font's serial
 * keeps their entries apart.
 */
#include "engine/ui/Font.h"

#include <algorithm>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

namespace qx {

namespace {

// Started once, on the first call of Library. A failure is kept in error for Open to report, and
// the null handle then skips the shutdown.
struct FreeTypeLibrary {
  FT_Library library = nullptr;
  FT_Error error = 0;
  FreeTypeLibrary() { error = FT_Init_FreeType(&library); }
  ~FreeTypeLibrary() {
    if (library) FT_Done_FreeType(library);
  }
};

FreeTypeLibrary& Library() {
  static FreeTypeLibrary library;
  return library;
}

uint32_t nextFontSerial = 1;

// Characters a face must have to serve both of the game's languages.
constexpr char32_t kRequiredSample[] = {U'A', U'z', U'0', U'中', U'钻'};

// Asks fontconfig for a sans-serif face that covers Chinese and Latin text.
Result<std::pair<std::filesystem::path, int>> FindCjkFont() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return MakeError("fontconfig could not load its configuration");
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn"));
  FcCharSet* required = FcCharSetCreate();
  for (char32_t c : kRequiredSample) FcCharSetAddChar(required, c);
  // The character set only steers the match: fontconfig returns its closest font even if
  // characters are missing, which is why Default checks the sample again.
  FcPatternAddCharSet(pattern, FC_CHARSET, required);
  // Both substitutions have to run before FcFontMatch, which expects a completed pattern.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  std::filesystem::path file;
  int index = 0;
  if (match) {
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
      // The string belongs to the match pattern, so it is copied before that is destroyed.
      file = reinterpret_cast<const char*>(path);
    }
    // The index picks a face within a collection file; a plain font file uses 0.
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    FcPatternDestroy(match);
  }
  FcCharSetDestroy(required);
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  if (file.empty()) return MakeError("fontconfig found no sans-serif font");
  return std::make_pair(file, index);
}

// Packs the serial from bit 32, the size in bits 21 to 31 and the code point in the low 21 bits,
// enough for all of Unicode. Serial 1, size 32 and 'A' (0x41) give 0x104000041. A size above 2047
// would run into the serial; Glyph clamps to 512.
uint64_t GlyphKey(uint32_t fontSerial, int pixelSize, char32_t codepoint) {
  return (static_cast<uint64_t>(fontSerial) << 32) | (static_cast<uint64_t>(pixelSize) << 21) |
         static_cast<uint64_t>(codepoint & 0x1FFFFF);
}

}  // namespace

struct Font::Face {
  FT_Face face = nullptr;
  int currentPixelSize = 0;
  ~Face() {
    if (face) FT_Done_Face(face);
  }
  // Converts font units to a fraction of the em, 1024 of 2048 being 0.5; the minimum of 1 avoids
  // dividing by zero.
  float PerEm(long fontUnits) const {
    return static_cast<float>(fontUnits) / static_cast<float>(std::max<FT_UShort>(face->units_per_EM, 1));
  }
};

Font::Font(std::unique_ptr<Face> face, std::filesystem::path file)
    : face_(std::move(face)), file_(std::move(file)), serial_(nextFontSerial++) {}

Font::~Font() = default;

Result<std::shared_ptr<Font>> Font::Open(const std::filesystem::path& file, int faceIndex) {
  FreeTypeLibrary& library = Library();
  if (library.error)
    return MakeError("FreeType could not start (error " + std::to_string(library.error) + ")");
  auto face = std::make_unique<Face>();
  if (FT_Error error = FT_New_Face(library.library, file.c_str(), faceIndex, &face->face)) {
    face->face = nullptr;
    return MakeError("font \"" + file.string() + "\" face " + std::to_string(faceIndex) +
                     " could not be opened (FreeType error " + std::to_string(error) + ")");
  }
  if (!FT_IS_SCALABLE(face->face)) return MakeError("font \"" + file.string() + "\" has no outlines");
  FT_Select_Charmap(face->face, FT_ENCODING_UNICODE);
  return std::shared_ptr<Font>(new Font(std::move(face), file));
}

Result<std::shared_ptr<Font>> Font::Default() {
  // Runs once per process and keeps the outcome, failure included, so a font installed later is
  // found only after a restart.
  static const Result<std::shared_ptr<Font>> font = []() -> Result<std::shared_ptr<Font>> {
    auto found = FindCjkFont();
    if (!found) return MakeError(found.error());
    auto opened = Open(found.value().first, found.value().second);
    if (!opened) return MakeError(opened.error());
    for (char32_t c : kRequiredSample) {
      if (!opened.value()->HasGlyph(c)) {
        return MakeError("the system font \"" + found.value().first.string() +
                         "\" cannot show Chinese text; install a CJK font such as fonts-wqy-microhei");
      }
    }
    return opened;
  }();
  return font;
}

GlyphAtlas& Font::Atlas() {
  static GlyphAtlas atlas;
  return atlas;
}

std::string Font::familyName() const { return face_->face->family_name ? face_->face->family_name : ""; }

// Index 0 is FreeType's answer for a character the face does not have.
bool Font::HasGlyph(char32_t codepoint) const { return FT_Get_Char_Index(face_->face, codepoint) != 0; }

// Caches the advance per em, so one entry serves all sizes: 1200 units of a 2000-unit em are
// stored as 0.6 and give 12 at size 20. A character without a glyph gets the advance of glyph 0,
// and a failed query counts as zero.
float Font::Advance(char32_t codepoint, float size) const {
  auto found = advances_.find(codepoint);
  if (found == advances_.end()) {
    FT_Fixed advance = 0;
    const FT_UInt index = FT_Get_Char_Index(face_->face, codepoint);
    if (FT_Get_Advance(face_->face, index, FT_LOAD_NO_SCALE, &advance) != 0) advance = 0;
    found = advances_.emplace(codepoint, face_->PerEm(advance)).first;
  }
  return found->second * size;
}

float Font::Ascender(float size) const { return face_->PerEm(face_->face->ascender) * size; }
// FreeType gives the descender as negative below the baseline; the sign is turned to return a
// positive distance.
float Font::Descender(float size) const { return -face_->PerEm(face_->face->descender) * size; }
float Font::LineHeight(float size) const { return face_->PerEm(face_->face->height) * size; }

const AtlasGlyph* Font::Glyph(char32_t codepoint, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  GlyphAtlas& atlas = Atlas();
  const uint64_t key = GlyphKey(serial_, pixelSize, codepoint);
  if (const AtlasGlyph* cached = atlas.Find(key)) return cached;
  FT_Face face = face_->face;
  // The pixel size is state of the face, so it is set again only when it differs from the last
  // glyph's.
  if (face_->currentPixelSize != pixelSize) {
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return nullptr;
    face_->currentPixelSize = pixelSize;
  }
  if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return nullptr;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  const glm::ivec2 size(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
  // The next load overwrites FreeType's glyph slot, so the pixels are copied out, one byte each
  // and without row padding. A blank glyph such as a space leaves this empty.
  std::vector<uint8_t> coverage(static_cast<size_t>(size.x) * static_cast<size_t>(size.y));
  for (int row = 0; row < size.y; ++row) {
    // Rows are pitch bytes apart, which can be more than the width.
    const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
    for (int column = 0; column < size.x; ++column) {
      const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
      // Monochrome bitmaps hold eight pixels per byte, leftmost in the highest bit: column 10 is
      // byte 1 shifted right by 5, widened to 0 or 255.
      const uint8_t value = mono ? ((source[column / 8] >> (7 - column % 8)) & 1) * 255 : source[column];
      coverage[static_cast<size_t>(row) * static_cast<size_t>(size.x) + static_cast<size_t>(column)] = value;
    }
  }
  return atlas.Place(key, size, {face->glyph->bitmap_left, face->glyph->bitmap_top}, coverage);
}

}  // namespace qx
