/*
 * Builds the theme's buttons as small trees of nodes: an outer node that takes the input, and
 * under it a "Face" that holds the pictures and moves with a press. The slanted buttons share
 * BlankButton, which stacks the plate's layers and leaves an empty row for a symbol and a label.
 * Round ride controls are put together separately, with TouchGlow in place of PressMotion. Sizes
 * of symbols and text follow from the button's height, so the rectangle has to be settled before
 * the content is made.
 */
#include "content/theme/buttons.h"

#include "content/theme/press_motion.h"
#include "engine/ui/key_finger.h"

namespace ks::content::theme {

namespace {

#ifdef __ANDROID__
constexpr bool kHasKeyboard = false;
#else
constexpr bool kHasKeyboard = true;
#endif

constexpr float kRideIconWeight = 0.024f;  // Ems: they must read at a glance.

Image& Slanted(Image& image) {
  image.slant = kSlant;
  return image;
}

struct Blank {
  Button& button;
  Node& face;
  Node& content;
};

// Layers are added from back to front: glow, plate, veil, gloss, then the content row. The veil
// repeats the plate's sprite and rectangle so that it covers it exactly, and stays disabled here;
// PressMotion gets it as lockVeil.
Blank BlankButton(Node& parent, std::string name, const At& at, Rgba color) {
  Button& button = Box(parent, std::move(name), at).Add<Button>();
  Node& face = AddFace(button);
  const Rgba halo = color == kSteel ? kInk.WithAlpha(0.5f) : color.Shaded(0.8f).WithAlpha(0.42f);
  Slanted(Picture(face, "Glow", "glow", Fill(6, 6, 14, 0), halo));
  Image& plate = Slanted(Picture(face, "Plate", "plate", Fill()));
  Enamel(plate, color);
  Image& veil = Slanted(Picture(face, "Veil", "plate", Fill(), Rgba::Hex(0x2b3350)));
  veil.SetEnabled(false);
  Slanted(Picture(face, "Gloss", "gloss", Fill()));

  button.targetGraphic = plate;
  button.pressedColor = {0.86f, 0.86f, 0.86f, 1.f};
  button.disabledColor = kClear;
  Node& content = Row(face, "Content", Fill(24, 24, 0, 7), 14.f);
  // AddFace has already put the PressMotion on the button's node, so this lookup needs that call
  // to come first.
  PressMotion& motion = *button.GetNode().Get<PressMotion>();
  motion.lockVeil = veil;
  motion.dimmed = content.Add<CanvasGroup>();
  return {button, face, content};
}

}  // namespace

// PressMotion goes on the control's own node and is told which child to move. The touch area
// therefore keeps still while the face moves. Call it once for a control, since each call adds
// another face and another motion.
Node& AddFace(Selectable& control) {
  Node& face = Box(control.GetNode(), "Face");
  PressMotion& motion = control.GetNode().Add<PressMotion>();
  motion.control = control;
  motion.face = face;
  return face;
}

ButtonParts ColoredButton(Node& parent, std::string name, std::string_view text, const At& at, Rgba color,
                          std::string_view symbol) {
  const auto [button, face, row] = BlankButton(parent, std::move(name), at, color);
  const float height = button.GetRect().Height();

  row.Get<RowLayout>()->controlSize = true;
  if (!symbol.empty()) {
    // A height of 100 gives a symbol of 56; from about 129 upwards it stays at 72.
    const Vec2 size(std::min(height * 0.56f, 72.f));
    Symbol(row, "Symbol", symbol, Sized(size.x, size.y)).GetNode().Add<LayoutElement>().preferred = size;
  }
  // A height of 108 gives text of 43.2. The limits of 26 and 56 take over below 65 and above 140.
  const float textSize = Clamp(height * 0.4f, kMinTextSize, 56.f);
  return {button, face, Title(row, "Label", text, Sized(0, height), {.size = textSize})};
}

ButtonParts AccentButton(Node& parent, std::string name, std::string_view text, const At& at,
                         std::string_view symbol) {
  return ColoredButton(parent, std::move(name), text, at, kAccent, symbol);
}

ButtonParts SecondaryButton(Node& parent, std::string name, std::string_view text, const At& at,
                            std::string_view symbol) {
  return ColoredButton(parent, std::move(name), text, at, kSteel, symbol);
}

ButtonParts RewardButton(Node& parent, std::string name, std::string_view text, const At& at) {
  return ColoredButton(parent, std::move(name), text, at, kReward.Shaded(0.9f), "coin");
}

ButtonParts VideoButton(Node& parent, std::string name, std::string_view text, const At& at) {
  return ColoredButton(parent, std::move(name), text, at, kVideo, "video");
}

Button& IconButton(Node& parent, std::string name, std::string_view symbol, const At& at, Rgba color) {
  const auto [button, face, row] = BlankButton(parent, std::move(name), at, color);
  const float size = button.GetRect().Height() * 0.6f;
  Symbol(row, "Symbol", symbol, Sized(size, size));
  return button;
}

RideParts RideButton(Node& parent, std::string name, const At& at, const RideStyle& style) {
  Node& node = Box(parent, std::move(name), at);
  // The size comes from the placement's height, not from the finished rectangle, so `at` must
  // carry a real height. Widths are taken to be the same, as the control is round.
  const float size = at.size.y;
  TouchGlow& touch = node.Add<TouchGlow>();
  Node& face = Box(node, "Face");
  touch.face = face;
  Picture(face, "Glass", "ride_button", Fill());
  Image& light = Picture(face, "Light", "disc", Fill(size * 0.08f), style.color.WithAlpha(0.125f));
  light.shadeFrom = kWhite.WithAlpha(0.3f);
  // A white glow would swallow a white symbol.
  const Rgba lit = style.color == kWhite ? kNitro.Shaded(0.7f) : style.color.Shaded(0.8f);
  // Starts fully transparent and is handed to TouchGlow. The negative margin lets it reach past
  // the face, by 63 units on each side at a size of 210.
  Image& glow = Picture(face, "Glow", "halo", Fill(-size * 0.3f), lit.WithAlpha(0.f));
  glow.additive = true;
  touch.glow = glow;
  Picture(face, "Ring", "ride_ring", Fill(), style.color.WithAlpha(0.9f));

  const bool captioned = !style.caption.empty();
  // At a size of 230 a captioned symbol is 105.8 units and sits 23 above the centre, which leaves
  // room for the words. Without a caption it grows to 151.8 and is centred.
  const float symbolSize = size * (captioned ? 0.46f : 0.66f);
  Graphic& symbol =
      Symbol(face, "Symbol", style.symbol, Centre(0, captioned ? size * 0.1f : 0.f, symbolSize, symbolSize));
  // Symbol gives an Image when a sprite has this name, and then the cast is empty. The weight
  // applies to glyphs of the icon font.
  if (const auto icon = Ref(symbol).As<Text>()) icon->weight = kRideIconWeight;
  if (captioned) {
    Title(face, "Caption", style.caption, Centre(0, -size * 0.19f, size * 0.7f, 40),
          {.size = std::max(kMinTextSize, size * 0.135f)});
  }

  if (!style.keys.empty()) node.Add<KeyFinger>(style.keys);
  // An explicit keyCap wins over the first held key, and with neither there is no cap. The view
  // may point into style.keys, so it must not outlive `style`.
  const std::string_view cap =
      style.keyCap.empty() && !style.keys.empty() ? style.keys.front() : style.keyCap;
  if (!cap.empty())
    KeyCap(face, cap, Top(0, -26, cap.size() > 1 ? 28.f + 16.f * static_cast<float>(cap.size()) : 46.f, 46));
  return {node, face, light, symbol};
}

Node& KeyCap(Node& parent, std::string_view key, const At& at) {
  Node& cap = Picture(parent, "KeyCap", "key_cap", at).GetNode();
  Label(cap, "Key", key, Fill(0, 0, 0, 5), {.size = kMinTextSize, .color = kInk}).style.wrap = false;
  // The cap is built on every platform, so callers always get a node, but on Android it stays
  // inactive.
  cap.SetActive(kHasKeyboard);
  return cap;
}

}  // namespace ks::content::theme
