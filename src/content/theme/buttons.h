#pragma once

#include <vector>

#include "content/theme/panels.h"
#include "engine/ui/button.h"

namespace ks::content::theme {

/// Reads as the Button, and gives its parts to those who need them.
struct ButtonParts {
  Button& button;
  Node& face;  ///< Add badges here, so that they move with a press.
  Text& label;

  operator Button&() const { return button; }
  operator Ref<Button>() const { return button; }
};

/// A slanted, glossy button, best 96 to 120 high. `symbol` is as for Symbol, and goes before the text.
ButtonParts ColoredButton(Node& parent, std::string name, std::string_view text, const At& at, Rgba color,
                          std::string_view symbol = {});
ButtonParts AccentButton(Node& parent, std::string name, std::string_view text, const At& at,
                         std::string_view symbol = {});
ButtonParts SecondaryButton(Node& parent, std::string name, std::string_view text, const At& at,
                            std::string_view symbol = {});
/// Green, with a coin.
ButtonParts RewardButton(Node& parent, std::string name, std::string_view text, const At& at);
/// Marked as playing an ad.
ButtonParts VideoButton(Node& parent, std::string name, std::string_view text, const At& at);
Button& IconButton(Node& parent, std::string name, std::string_view symbol, const At& at,
                   Rgba color = kSteel);

/// Gives any control the theme's answer to a press, and the child "Face" that moves with it.
Node& AddFace(Selectable& control);

struct RideStyle {
  std::string_view symbol;
  std::string_view caption;       ///< Optional, under the symbol.
  std::vector<std::string> keys;  ///< Held keys that press it. The first is shown on its key cap.
  std::string_view keyCap;        ///< Shown instead, as for a key that an input action handles.
  Rgba color = kWhite;
};
struct RideParts {
  Node& node;  ///< Add the Button or the game's own pointer handler here.
  Node& face;
  Image& light;  ///< A coloured disc whose alpha the game may drive; 0.125 at first.
  Graphic& symbol;
};
/// A round control, 150 units or more, that lights up under a finger.
RideParts RideButton(Node& parent, std::string name, const At& at, const RideStyle& style);

/// Shown only where there is a keyboard.
Node& KeyCap(Node& parent, std::string_view key, const At& at);

}  // namespace ks::content::theme
