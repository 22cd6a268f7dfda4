/*
 * Gives letters their advances, breaks them into lines and places these in a box. Shape comes
 * first, since measuring and placing read the advances that it stores. Both find their breaks
 * through LineFrom, so they agree on the lines. Advances stay in ems, which lets FittingSize try
 * several sizes without shaping again.
 */
#include "engine/ui/text/text_layout.h"

namespace ks::inline engine {

namespace {

constexpr float kBoldAdvance = 0.03f;  // Ems.
constexpr float kTolerance = 1e-3f;    // Ems, so that a text fits the very width that it asked for.
// Seven halvings leave 1/128 of the range: between sizes 10 and 42, an error of at most 0.25.
constexpr int kFittingSteps = 7;

float MaxEms(const TextStyle& style, float size, float width) {
  return style.wrap ? width / size + kTolerance : kInfinity;
}

}  // namespace

void TextLayout::Shape(std::string_view text, const TextStyle& style) {
  ParseLetters(text, style.richText, letters_);
  Letter* previous = nullptr;
  for (Letter& letter : letters_) {
    if (letter.character == '\n') {
      // Kerning must not reach across a line break. The newline itself keeps an advance of 0.
      previous = nullptr;
      continue;
    }
    const Font::Glyph glyph = style.font->GlyphOf(letter.character);
    letter.glyph = glyph.index;
    letter.advance = glyph.advance + (letter.bold ? kBoldAdvance : 0.f);
    if (letter.character == ' ') letter.advance += style.wordSpacing;
    // The pair's spacing goes to its left letter, once the right one is known, so the last letter
    // before a newline gets none.
    if (previous) previous->advance += style.tracking + style.font->Kerning(previous->glyph, glyph.index);
    previous = &letter;
  }
}

TextLayout::Line TextLayout::LineFrom(size_t first, float maxEms) const {
  std::optional<Line> atLastBlank;
  float width = 0.f;
  for (size_t i = first; i < letters_.size(); ++i) {
    const Letter& letter = letters_[i];
    if (letter.character == '\n') return {i + 1, width};
    if (letter.character == ' ') {
      // The width leaves out this blank, so that it doesn't push an aligned line off its place.
      atLastBlank = Line{i + 1, width};
    } else if (width + letter.advance > maxEms && i > first) {
      // Without a blank the word itself is cut. As i > first, a line takes at least one letter
      // even in a box narrower than that, and the callers' loops move on.
      return atLastBlank.value_or(Line{i, width});
    }
    width += letter.advance;
  }
  // Only this return sets isLast, so a text that ends in a newline has one more, empty line.
  return {letters_.size(), width, true};
}

Vec2 TextLayout::MeasureAt(const TextStyle& style, float size, float width) const {
  // The first line counts 1 em and the others a line height: three lines at 1.25 make 3.5 ems.
  Vec2 ems{0.f, 1.f - style.lineHeight};
  for (Line line; !line.isLast;) {
    line = LineFrom(line.next, MaxEms(style, size, width));
    ems = {std::max(ems.x, line.width), ems.y + style.lineHeight};
  }
  return ems * size;
}

float TextLayout::FittingSize(const TextStyle& style, Vec2 box) const {
  const auto fits = [&](float size) {
    // Takes back the slack that MaxEms grants to a wrapped line.
    const Vec2 needed = MeasureAt(style, size, box.x) - kTolerance * size;
    return needed.x <= box.x && needed.y <= box.y;
  };
  if (style.minSize <= 0.f || style.minSize >= style.size || fits(style.size)) return style.size;
  float small = style.minSize;
  float large = style.size;
  for (int step = 0; step < kFittingSteps; ++step) {
    const float middle = (small + large) / 2.f;
    (fits(middle) ? small : large) = middle;
  }
  // Either a size that was found to fit or minSize, which is used even if the text overflows at
  // it.
  return small;
}

void TextLayout::Place(const TextStyle& style, Vec2 box) {
  fontSize_ = FittingSize(style, box);
  const float height = MeasureAt(style, fontSize_, box.x).y;
  const float top = (box.y - height) * style.align.y + height;
  // Centres the capitals in the first line's em: a cap height of 0.7 puts the baseline 0.85 em
  // below the top.
  float baseline = top - fontSize_ * (1.f + style.font->CapHeight()) / 2.f;

  for (Line line; !line.isLast; baseline -= style.lineHeight * fontSize_) {
    const size_t first = line.next;
    line = LineFrom(first, MaxEms(style, fontSize_, box.x));
    endPen_ = {(box.x - line.width * fontSize_) * style.align.x, baseline};
    for (size_t i = first; i < line.next; ++i) {
      letters_[i].pen = endPen_;
      endPen_.x += letters_[i].advance * fontSize_;
    }
  }
}

}  // namespace ks::inline engine
