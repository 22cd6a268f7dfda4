#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/ui/text/font.h"

namespace ks::inline engine {

/// Whatever decides where a text's letters go.
struct TextStyle {
  FontRef font;         ///< Null for the default.
  float size = 32.f;    ///< Canvas units an em.
  float minSize = 0.f;  ///< Above 0, the text shrinks as far as this to fit its rectangle.
  Vec2 align{0.5f};     ///< (0, 0) is the lower left.
  bool wrap = false;
  bool richText = true;      ///< Obeys <color=#RRGGBB>, <b> and <i>.
  float lineHeight = 1.25f;  ///< Ems.
  float tracking = 0.f;      ///< Ems added between letters.
  float wordSpacing = 0.f;   ///< Ems added to each blank.

  bool operator==(const TextStyle&) const = default;
};

struct Letter {
  char32_t character = 0;
  std::optional<Rgba> color;
  bool bold = false;
  bool italic = false;
  unsigned glyph = 0;
  float advance = 0.f;  ///< Ems, kerned against the next letter.
  Vec2 pen;             ///< Canvas units from the lower left of the rectangle.
};

/// Replaces `letters` by those of `text`. A tag that is not understood stays as it is written.
void ParseLetters(std::string_view text, bool richText, std::vector<Letter>& letters);

/// A text broken into lines and placed in a rectangle. It keeps its memory from one text to the next.
class TextLayout {
 public:
  /// `style.font` must be set.
  void Shape(std::string_view text, const TextStyle& style);
  void Place(const TextStyle& style, Vec2 box);
  /// The room that it takes at the style's full size; it wraps at `width` if the style says so.
  Vec2 Measure(const TextStyle& style, float width) const { return MeasureAt(style, style.size, width); }

  const std::vector<Letter>& Letters() const { return letters_; }
  /// After fitting.
  float FontSize() const { return fontSize_; }
  /// Where the next letter would go.
  Vec2 EndPen() const { return endPen_; }

 private:
  struct Line {
    size_t next = 0;  ///< The first letter of the following line.
    float width = 0.f;
    bool isLast = false;
  };
  Line LineFrom(size_t first, float maxEms) const;
  Vec2 MeasureAt(const TextStyle& style, float size, float width) const;
  float FittingSize(const TextStyle& style, Vec2 box) const;

  std::vector<Letter> letters_;
  float fontSize_ = 0.f;
  Vec2 endPen_;
};

}  // namespace ks::inline engine
