/*
 * Builds the surfaces on which the rest of the theme stands: canvases, pictures, panels, cards,
 * bars, rows and popups. Nearly all of them come down to Picture, which makes a box with an image,
 * and the larger pieces add layers as children in the order in which they are drawn. Plates share
 * the lean of the title font, while panels lean less the taller they are. A function returns the
 * part that callers go on to change or fill, which is not always the outermost node.
 */
#include "content/theme/panels.h"

#include "engine/core/log.h"
#include "engine/ui/ui_animator.h"

namespace ks::content::theme {

namespace {

constexpr float kPanelOpacity = 0.92f;
constexpr Rgba kPopupLight = Rgba::Hex(0x3f66e0, 0.34f);
constexpr float kGreatestLean = 26.f;  // Units between a panel's top and bottom corners.

// Up to about 153 units of height the full slant of 0.17 holds. Beyond that it shrinks: a card 580
// high gets about 0.045, so its top is shifted by 26 units and not by almost 99. The floor of 1
// avoids a division by zero before the image has a height.
float LeanFor(Image& image) {
  return std::min(kSlant, kGreatestLean / std::max(image.GetRect().Height(), 1.f));
}

void PopUpOnEnable(Node& frame) {
  UiAnimator& animator = frame.Add<UiAnimator>();
  // The frame grows from 0.86 to slightly too large at 0.15 s and settles at 1. The last key falls
  // on the clip's length, so a change to one needs the other.
  animator.clips["Pop"] = {.length = 0.26f,
                           .tracks = {{frame, UiClip::Property::Scale,
                                       Curve::Eased({{0.f, 0.86f}, {0.15f, 1.025f}, {0.26f, 1.f}})}}};
  animator.playOnEnable = "Pop";
}

}  // namespace

Canvas& ScreenCanvas(Node& root, int sortingOrder) {
  Canvas& canvas = root.Add<Canvas>();
  canvas.sortingOrder = sortingOrder;
  canvas.FitScreen();
  return canvas;
}

Node& WorldCanvas(Node& parent, std::string name, Vec3 localPosition, Vec2 size, float metres) {
  Node& node = parent.AddChild(std::move(name), {.position = localPosition});
  node.Add<UiRect>().SetSizeDelta(size);
  node.Add<Canvas>().space = Canvas::Space::World;
  // One scale for all axes keeps the proportions: 600 by 400 units at 3 metres gives 0.005, and so
  // a height of 2 metres. The width must not be zero.
  node.SetLocalScale(Vec3(metres / size.x));
  return node;
}

// A missing sprite is logged and the empty reference is still returned, so building goes on.
SpriteRef SpriteNamed(std::string_view name) {
  SpriteRef sprite = Sprite::Load(fmt::format("Sprites/{}", name));
  if (!sprite) Log::Error("There is no sprite \"{}\"", name);
  return sprite;
}

Image& Picture(Node& parent, std::string name, std::string_view sprite, const At& at, Rgba color) {
  // An empty name asks for a plain rectangle of colour, and skips the lookup that would log an
  // error.
  Image& image = Box(parent, std::move(name), at).Add<Image>(sprite.empty() ? nullptr : SpriteNamed(sprite));
  image.color = color;
  return image;
}

Graphic& Symbol(Node& parent, std::string name, std::string_view symbol, const At& at) {
  // Tries the sprite directly and not through SpriteNamed, since a miss is normal here and means
  // the icon font. A sprite wins over an icon of the same name.
  if (!Sprite::Load(fmt::format("Sprites/{}", symbol))) return Icon(parent, std::move(name), symbol, at);
  Image& image = Picture(parent, std::move(name), symbol, at);
  image.preserveAspect = true;
  return image;
}

void Enamel(Image& image, Rgba color) {
  const float peak = std::max({color.r, color.g, color.b, 0.01f});
  const auto deepened = [peak](float channel) { return Lerp(0.3f, 0.88f, channel / peak); };
  image.color = kWhite;
  image.shadeFrom = {color.r + 0.05f, color.g + 0.45f * color.g * (1.f - color.g / peak), color.b + 0.04f,
                     color.a};
  image.shadeTo = color * Rgba{deepened(color.r), deepened(color.g), deepened(color.b), 1.f};
}

Image& Plate(Node& parent, std::string name, const At& at, Rgba color) {
  Image& plate = Picture(parent, std::move(name), "sliver", at, color);
  plate.slant = kSlant;
  return plate;
}

Node& UprightPanel(Node& parent, std::string name, const At& at) {
  Image& image = Picture(parent, std::move(name), "panel", at, kWhite.WithAlpha(kPanelOpacity));
  // Makes the panel itself take touches, so that they do not reach what lies behind it.
  image.raycastTarget = true;
  return image.GetNode();
}

Node& Panel(Node& parent, std::string name, const At& at) {
  Node& panel = UprightPanel(parent, std::move(name), at);
  Image& image = *panel.Get<Image>();
  // Set after placing, because the lean depends on the finished height.
  image.slant = LeanFor(image);
  return panel;
}

Node& Card(Node& parent, std::string name, std::string_view heading, const At& at) {
  Node& card = Panel(parent, std::move(name), at);
  Picture(card, "Chequer", "chequer", TopRight(4, 10, 213, 64), kWhite.WithAlpha(0.08f)).slant = kSlant;
  Plate(card, "Flash", TopLeft(40, 24, 12, 38), kAccent);
  Title(card, "Heading", heading, TopBand(14, 58, 68), {.size = 40, .align = kAlignLeft});
  Image& rule = Picture(card, "Rule", "", TopBand(82, 2, 32), kMuted.WithAlpha(0.35f));
  rule.shadeAcross = true;
  rule.shadeTo = kWhite.WithAlpha(0.f);
  return card;
}

Text& Tag(Node& parent, std::string name, std::string_view text, const At& at, Rgba color) {
  Image& plate = Plate(parent, std::move(name), at, color);
  Enamel(plate, color);
  return Title(plate.GetNode(), "Label", text, Fill(10, 10, 0, 0), {.size = 28});
}

Image& Bar(Node& parent, std::string name, const At& at, Rgba color, float amount) {
  Image& track = Picture(parent, std::move(name), "well", at);
  track.slant = kSlant;
  Image& fill = Plate(track.GetNode(), "Fill", Fill(4), color);
  fill.shadeTo = {0.8f, 0.68f, 0.7f, 1.f};
  fill.fill = Image::Fill::FromLeft;
  fill.fillAmount = amount;

  // Gives the fill and not the track, so that callers can change fillAmount later.
  return fill;
}

Text& CoinChip(Node& parent, std::string name, const At& at, std::string_view amount) {
  Node& chip = Panel(parent, std::move(name), at);
  // At a height of 72 the coin is 86.4 wide and sticks out 21.6 to the left. The glow is 155.5
  // wide and has the same centre, and the amount keeps clear by starting at 69.1. The height comes
  // from `at`, which must therefore carry one.
  const float coin = at.size.y * 1.2f;
  Picture(chip, "Glow", "halo", Left(-coin * 0.65f, 0, coin * 1.8f, coin * 1.8f), kGold.WithAlpha(0.35f));
  Picture(chip, "Coin", "coin", Left(-coin * 0.25f, 0, coin, coin));
  return Number(chip, "Amount", amount, Fill(coin * 0.8f, 28, 0, 0),
                {.size = 44, .color = kGold, .align = kAlignRight});
}

Node& Row(Node& parent, std::string name, const At& at, float spacing, Vec2 align) {
  RowLayout& row = Box(parent, std::move(name), at).Add<RowLayout>();
  row.spacing = spacing;
  row.align = align;
  return row.GetNode();
}

Node& Column(Node& parent, std::string name, const At& at, float spacing, Vec2 align) {
  ColumnLayout& column = Box(parent, std::move(name), at).Add<ColumnLayout>();
  column.spacing = spacing;
  column.align = align;
  return column.GetNode();
}

PopupParts Popup(Node& parent, std::string name, std::string_view title, Vec2 size, Rgba color) {
  return MakePopup(parent.AddChild(std::move(name)), title, size, color);
}

// Works on a node that exists already, which is how Popup uses it with a fresh child. The dimmer
// takes touches, so controls behind the popup cannot be pressed while it shows.
PopupParts MakePopup(Node& root, std::string_view title, Vec2 size, Rgba color) {
  Place(root, Fill());
  // Oversized, to reach past a notch and the banner's margin.
  Picture(root, "Dimmer", "", Fill(-400), kInk.WithAlpha(0.8f)).raycastTarget = true;
  Node& frame = Box(root, "Frame", Sized(size.x, size.y));
  PopUpOnEnable(frame);
  Picture(frame, "Glow", "glow", Fill(), kPopupLight);
  UprightPanel(frame, "Back", Fill()).Get<Image>()->color = kWhite;
  Image& light = Picture(frame, "Light", "plate", TopBand(2, size.y * 0.7f, 2), kPopupLight);
  light.shadeTo = kWhite.WithAlpha(0.f);
  Picture(frame, "Chequer", "chequer", BottomRight(4, 8, 320, 96), kWhite.WithAlpha(0.04f));

  Plate(frame, "Foot", Bottom(0, -4, size.x * 0.3f, 8), color);

  // The banner leaves the corners free for a close button.
  Node& banner = Box(frame, "Banner", Top(0, -44, Clamp(size.x - 330.f, 320.f, 720.f), 104));
  Picture(banner, "Shadow", "glow", Fill(4, 4, 16, -6), kInk.WithAlpha(0.7f)).slant = kSlant;
  // Each stripe is 78 wide and starts 70 outside the banner, so 8 units lie under the plate that
  // is added next and no gap shows.
  Picture(banner, "Stripes", "stripes", Left(-70, 0, 78, 64), color).slant = kSlant;
  Image& mirrored = Picture(banner, "Stripes", "stripes", Right(-70, 0, 78, 64), color);
  mirrored.slant = kSlant;
  // A half turn points the stripes the other way and keeps their lean, which a mirror image would
  // reverse.
  mirrored.GetNode().SetLocalEuler({0.f, 0.f, 180.f});
  Enamel(Plate(banner, "Plate", Fill(), color), color);
  Plate(banner, "Shine", Fill(8, 0, 4, 54), kWhite.WithAlpha(0.13f));
  Text& heading = Title(banner, "Title", title, Fill(28, 28, 0, 0), {.size = 58});
  // The banner reaches 60 units into the frame, so the body starts at 92. A popup of 920 by 600
  // leaves 808 by 464 for it. The body is made last and so lies over the frame's decoration.
  return {root, frame, heading, Box(frame, "Body", Fill(56, 56, 92, 44))};
}

}  // namespace ks::content::theme
