#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/ui/text/distance_field.h"
#include "engine/ui/text/kerning_table.h"

namespace ks::inline engine {

class Font;
using FontRef = std::shared_ptr<Font>;

/// A typeface. All measures are in ems, and none needs graphics.
class Font {
 public:
  struct Glyph {
    unsigned index = 0;  ///< 0 when the font lacks the character.
    float advance = 0.f;
  };
  struct Picture {
    GreyBitmap coverage;
    int left = 0;  ///< Pixels from the pen to the top left corner, y up.
    int top = 0;
  };

  /// The built asset "fonts/<name>.font", shared. Throws an AssetError if it is missing or damaged.
  static FontRef Load(std::string_view name);
  /// The font of a text that names none.
  static FontRef Default() { return Load("text"); }
  static FontRef Icons() { return Load("icons"); }
  /// The text that shows this icon in the icon font. An unknown name logs an error and gives nothing.
  static std::string IconText(std::string_view name);

  explicit Font(const std::string& assetPath);
  ~Font();

  Glyph GlyphOf(char32_t character);
  float Kerning(unsigned leftGlyph, unsigned rightGlyph);
  /// Of capitals. Text is centred by it, which looks right where ascent and descent do not.
  float CapHeight() const { return capHeight_; }
  Picture Render(unsigned glyph, int pixelsPerEm);

 private:
  struct Face;
  std::unique_ptr<Face> face_;
  KerningTable kerningTable_;
  float emsPerUnit_ = 0.f;
  float capHeight_ = 1.f;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::unordered_map<unsigned, float> kerning_;
};

}  // namespace ks::inline engine
