/*
 * Draws a label in two remembered stages, shaping and placing, and then paints the placed letters
 * in up to three coats: shadow, outline and face. Shaping depends on the text and the style,
 * placing also on the box, and each stage is redone only when what it was made for has changed.
 * Painting looks the letters up in a glyph atlas shared by all labels and gathers their quads in
 * one shared buffer, which is sent and emptied whenever the brush must change.
 */
#include "engine/ui/text.h"

#include "engine/core/global.h"
#include "engine/core/text.h"
#include "engine/ui/layout.h"
#include "engine/ui/painter.h"
#include "engine/ui/text/glyph_atlas.h"

namespace ks::inline engine {

namespace {

constexpr float kItalicSlant = 0.2f;
constexpr float kBoldWeight = 0.022f;  // Ems.
constexpr float kShadowBlur = 0.05f;   // Ems.

/// One coat of all the letters. Outlines go on first as a coat of their own, so that none cuts into a
/// neighbouring letter.
struct Coat {
  std::optional<Rgba> color;  ///< The letters' own if none.
  float weight = 0.f;         ///< Ems.
  float blur = 0.f;
  Vec2 offset;
};

Global<GlyphAtlas> atlas;
Global<std::vector<OverlayVertex>> run;  ///< Letters that share a brush.

void PaintCoat(Painter& painter, const Text& text, const TextLayout& layout, Font& font, const Coat& coat) {
  const float size = layout.FontSize();
  const float pixelsPerEm = size * painter.PixelsPerUnit();
  const Vec2 origin = text.GetRect().LocalRect().Min() + coat.offset * size;
  const float alpha = painter.Color().a;
  // No coat is sharper than one pixel. At 48 pixels per em an unblurred coat gets a third of an em
  // over 1/48, which is 16, and a blur of 0.05 gets 6.7.
  Brush brush{.fieldPixels = GlyphAtlas::kFieldRange / std::max(coat.blur, 1.f / pixelsPerEm)};
  const auto flush = [&] {
    painter.Quads(*run, brush);
    run->clear();
  };

  for (const Letter& letter : layout.Letters()) {
    if (letter.character == '\n') continue;
    const GlyphAtlas::Entry& glyph = atlas->Find(font, letter.glyph, pixelsPerEm);
    if (!glyph.page) continue;
    const float weight = text.weight + coat.weight + (letter.bold ? kBoldWeight : 0.f);
    // A lower threshold lies further out in the field and so thickens the letter: a weight of
    // 0.022 moves the edge from 0.5 to 0.434.
    const float edge = 0.5f - weight / GlyphAtlas::kFieldRange;
    // The quads gathered so far belong to the old texture and edge, so they must go out before the
    // brush changes.
    if (glyph.page != brush.texture || edge != brush.edge) flush();
    brush.texture = glyph.page;
    brush.edge = brush.outlineEdge = edge;

    Rgba color = letter.color ? letter.color->WithAlpha(letter.color->a * alpha) : painter.Color();
    // A lower coat fades sooner, or it would darken the half-clear letters above it.
    if (coat.color) color = coat.color->WithAlpha(coat.color->a * alpha * alpha);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      Vec2 point = glyph.box.Min() + glyph.box.Size() * corner;
      // Height is counted from the baseline, so the foot of a letter stays put and a descender
      // leans the other way.
      if (letter.italic) point.x += point.y * kItalicSlant;
      // Full shade at the baseline, none at the height of capitals. Coats with a colour of their
      // own are left unshaded.
      const Rgba shade = coat.color ? kWhite : Lerp(text.shadeBottom, kWhite, point.y / font.CapHeight());
      // Points run upwards but the texture runs downwards, hence the flipped y.
      run->push_back({origin + letter.pen + point * size,
                      glyph.uv.Min() + glyph.uv.Size() * Vec2(corner.x, 1.f - corner.y), color * shade});
    }
  }
  flush();
}

}  // namespace

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  // Forgets the shape before anyone is told, so a listener that asks for a size already gets that
  // of the new text.
  shapedStyle_.reset();
  Layout::MarkDirty(GetRect());
  onLayoutDirty();
}

std::string Text::PlainText() {
  Shape();
  std::string plain;
  for (const Letter& letter : layout_.Letters()) AppendCharacter(plain, letter.character);
  return plain;
}

void Text::Shape() {
  // Filled in before the comparison, and Paint relies on it when it dereferences the font.
  if (!style.font) style.font = Font::Default();
  if (shapedStyle_ == style) return;
  layout_.Shape(text_, style);
  shapedStyle_ = style;
  // New letters have no positions yet, so even an unchanged box must be placed again.
  placedBox_.reset();
}

const TextLayout& Text::Placed() {
  Shape();
  const Vec2 box = GetRect().Size();
  if (std::exchange(placedBox_, box) != box) layout_.Place(style, box);
  return layout_;
}

float Text::PreferredSize(int axis) {
  Shape();
  // Width is measured as if there were endless room, height at the present width. The width must
  // therefore be settled before the height is asked for.
  return layout_.Measure(style, axis == 0 ? kInfinity : GetRect().Width())[axis];
}

void Text::Paint(Painter& painter) {
  const TextLayout& layout = Placed();
  const auto paint = [&](const Coat& coat) { PaintCoat(painter, *this, layout, *style.font, coat); };
  // The shadow is as wide as the outline, so it falls from the outlined letter.
  if (shadowColor.a > 0.f) paint({shadowColor, outlineWidth, kShadowBlur, shadowOffset});
  if (outlineWidth > 0.f) paint({outlineColor, outlineWidth});
  paint({});
}

}  // namespace ks::inline engine
