/*
 * Builds the theme's four kinds of text: headings, running text, figures and icons. Each makes a
 * box and passes it to AddText with its own font and usual size, and then adjusts the style that
 * AddText has set. Headings and figures also get a shared embossed look.
 */
#include "content/theme/labels.h"

namespace ks::content::theme {

namespace {

Text& AddText(Node& node, std::string_view text, std::string_view font, float usualSize, const Look& look) {
  Text& label = node.Add<Text>(text);
  // A size of 0 or less in the look means the usual size of that kind. This replaces the whole
  // style, so callers change single fields such as wrapping afterwards.
  label.style = {.font = Font::Load(font),
                 .size = look.size > 0.f ? look.size : usualSize,
                 .minSize = kMinTextSize,
                 .align = look.align};
  label.color = look.color;
  label.outlineColor = kInk;
  label.outlineWidth = look.outlined ? 0.06f : 0.f;
  return label;
}

Text& Embossed(Text& label) {
  label.shadowColor = kInk.WithAlpha(0.5f);
  label.shadowOffset = {0.f, -0.06f};
  label.shadeBottom = {0.93f, 0.92f, 0.94f, 1.f};
  return label;
}

}  // namespace

Text& Title(Node& parent, std::string name, std::string_view text, const At& at, const Look& look) {
  Text& title = Embossed(AddText(Box(parent, std::move(name), at), text, "title", 56.f, look));
  title.style.tracking = 0.02f;
  title.style.wordSpacing = 0.09f;
  title.style.lineHeight = 1.05f;
  return title;
}

Text& Label(Node& parent, std::string name, std::string_view text, const At& at, const Look& look) {
  Text& label = AddText(Box(parent, std::move(name), at), text, "text", 32.f, look);
  label.style.wrap = true;
  return label;
}

Text& Number(Node& parent, std::string name, std::string_view text, const At& at, const Look& look) {
  return Embossed(AddText(Box(parent, std::move(name), at), text, "number", 48.f, look));
}

Text& Icon(Node& parent, std::string name, std::string_view icon, const At& at, Rgba color) {
  Node& node = Box(parent, std::move(name), at);
  // The glyph takes the shorter side, so a box of 80 by 56 gives a size of 56. An empty rectangle
  // gives 1, which keeps the size above zero.
  const Vec2 room = node.Get<UiRect>()->Size();
  Text& glyph =
      AddText(node, Font::IconText(icon), "icons", std::max(std::min(room.x, room.y), 1.f), {.color = color});
  // Lifts the usual floor of 26, which would be too large for an icon in a small rectangle.
  glyph.style.minSize = 0.f;
  glyph.weight = 0.008f;
  glyph.shadowColor = kInk.WithAlpha(0.4f);
  glyph.shadowOffset = {0.f, -0.04f};
  return glyph;
}

}  // namespace ks::content::theme
