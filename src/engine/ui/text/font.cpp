/*
 * Wraps FreeType to supply advances, kerning and rendered pictures of glyphs. Fonts are loaded
 * once by name and shared, and each remembers the advances and kerning pairs it has looked up,
 * while pictures are rendered anew on every call. FreeType keeps one glyph slot per face, so
 * whatever is needed from a loaded glyph must be read or copied before the next one is loaded.
 */
#include "engine/ui/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/tttables.h>
#include <freetype/tttags.h>

#include <map>

#include "engine/core/assets.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace ks::inline engine {

namespace {

/// Lines of a name, a blank and a hexadecimal code point.
struct IconNames {
  IconNames() {
    for (const std::string& line : Split(Assets::Require("fonts/icons.txt"), '\n')) {
      // Lines without a blank are skipped. The conversion passes over the blank and stops at the
      // first character that is no hexadecimal digit, so "star f005" maps "star" to 61445.
      const size_t blank = line.find(' ');
      if (blank != line.npos) codes[line.substr(0, blank)] = std::strtoul(line.c_str() + blank, nullptr, 16);
    }
  }
  std::map<std::string, char32_t, std::less<>> codes;
};

}  // namespace

struct Font::Face {
  // Also frees the faces opened from the library, and accepts a null library. It runs before the
  // members are destroyed, so the file's bytes are still there.
  ~Face() { FT_Done_FreeType(library); }

  std::string file;  ///< FreeType reads from it for as long as the face lives.
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

FontRef Font::Load(std::string_view name) {
  static Global<std::map<std::string, FontRef, std::less<>>> fonts;
  if (const auto found = fonts->find(name); found != fonts->end()) return found->second;
  // Built before it is stored, so a font that throws leaves no entry and the next call tries
  // again.
  const FontRef font = std::make_shared<Font>(fmt::format("fonts/{}.font", name));
  return (*fonts)[std::string(name)] = font;
}

std::string Font::IconText(std::string_view name) {
  static Global<IconNames> icons;
  std::string text;
  if (const auto found = icons->codes.find(name); found != icons->codes.end()) {
    AppendCharacter(text, found->second);
  } else {
    Log::Error("There is no icon \"{}\"", name);
  }
  return text;
}

Font::Font(const std::string& assetPath) : face_(std::make_unique<Face>()) {
  face_->file = Assets::Require(assetPath);
  const auto* bytes = reinterpret_cast<const FT_Byte*>(face_->file.data());
  // FreeType returns zero for success, and each step needs the one before it. On a throw face_ is
  // already a complete member, so its destructor releases whatever was opened.
  if (FT_Init_FreeType(&face_->library) ||
      FT_New_Memory_Face(face_->library, bytes, std::ssize(face_->file), 0, &face_->face) ||
      !FT_IS_SCALABLE(face_->face)) {
    throw AssetError(assetPath + " is not a usable font");
  }
  FT_Face face = face_->face;
  // Unscaled loading measures in font units, which this turns into ems: a capital 1434 units high
  // in a font of 2048 to the em is 0.7 ems.
  emsPerUnit_ = 1.f / face->units_per_EM;

  // The icon font has no capitals with any ink; its pictures fill the em.
  if (FT_Get_Char_Index(face, 'H') && !FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) &&
      face->glyph->metrics.height) {
    capHeight_ = static_cast<float>(face->glyph->metrics.height) * emsPerUnit_;
  }
  FT_ULong length = 0;
  // With no buffer and a length of 0, FreeType only reports the table's size; the second call
  // fetches it. A font without this table keeps the default kerning table.
  if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length) == 0) {
    std::vector<uint8_t> table(length);
    if (!FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, table.data(), &length))
      kerningTable_ = KerningTable(std::move(table));
  }
}

Font::~Font() = default;

Font::Glyph Font::GlyphOf(char32_t character) {
  const auto [entry, isNew] = glyphs_.try_emplace(character);
  if (isNew) {
    // An absent character gets index 0, and with it the advance of the font's missing-glyph sign.
    // The advance stays 0 if FreeType cannot supply one.
    const unsigned index = FT_Get_Char_Index(face_->face, character);
    FT_Fixed advance = 0;
    FT_Get_Advance(face_->face, index, FT_LOAD_NO_SCALE, &advance);
    entry->second = {index, static_cast<float>(advance) * emsPerUnit_};
  }
  return entry->second;
}

float Font::Kerning(unsigned leftGlyph, unsigned rightGlyph) {
  // Left glyph in the upper 16 bits, right in the lower, so order matters: 5 and 7 give 327687.
  // Glyph indices in such fonts fit 16 bits.
  const auto [entry, isNew] = kerning_.try_emplace(leftGlyph << 16 | rightGlyph);
  if (isNew) entry->second = static_cast<float>(kerningTable_.Between(leftGlyph, rightGlyph)) * emsPerUnit_;
  return entry->second;
}

Font::Picture Font::Render(unsigned glyph, int pixelsPerEm) {
  FT_Face face = face_->face;
  // A width of 0 means the same as the height. Hinting is off because it would bend outlines to
  // the pixel grid of this one size. A failure gives an empty picture, which the glyph atlas
  // treats as a glyph without ink.
  if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) ||
      FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING)) {
    return {};
  }
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  Picture picture{{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}},
                  face->glyph->bitmap_left,
                  face->glyph->bitmap_top};
  for (int y = 0; y < picture.coverage.height; ++y) {
    // Rows start pitch bytes apart, which can be more than the width, so they are copied one by
    // one without the padding.
    const uint8_t* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    picture.coverage.pixels.insert(picture.coverage.pixels.end(), row, row + bitmap.width);
  }
  return picture;
}

}  // namespace ks::inline engine
