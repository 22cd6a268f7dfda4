#pragma once

#include "content/theme/labels.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"

namespace ks::content::theme {

/// Makes `root` the root of a screen.
Canvas& ScreenCanvas(Node& root, int sortingOrder = 0);
/// A canvas that faces the camera at a place in the world, `metres` wide.
Node& WorldCanvas(Node& parent, std::string name, Vec3 localPosition, Vec2 size, float metres);

/// By its name in assets/sprites. A missing one logs an error.
SpriteRef SpriteNamed(std::string_view name);
/// An empty sprite name gives a plain rectangle.
Image& Picture(Node& parent, std::string name, std::string_view sprite, const At& at, Rgba color = kWhite);
/// The sprite of this name if there is one ("coin", "nitro", "drift", "wheelie"...), or else the icon.
Graphic& Symbol(Node& parent, std::string name, std::string_view symbol, const At& at);
/// A slanted plate of one colour, for tags and highlights.
Image& Plate(Node& parent, std::string name, const At& at, Rgba color);
/// Dark, translucent and slanted; a tall one leans less, so its content can stay upright. It stops fingers.
Node& Panel(Node& parent, std::string name, const At& at);
/// The same with no lean.
Node& UprightPanel(Node& parent, std::string name, const At& at);
/// A panel with a heading in its top 84 units.
Node& Card(Node& parent, std::string name, std::string_view heading, const At& at);
/// A small coloured plate with a word on it, such as NEW.
Text& Tag(Node& parent, std::string name, std::string_view text, const At& at, Rgba color = kAccent);

/// Gives the fill: set its `fillAmount` and its `color`.
Image& Bar(Node& parent, std::string name, const At& at, Rgba color = kAccent, float amount = 1.f);
/// A coin on a dark plate, best about 280 x 72. Gives the amount's label.
Text& CoinChip(Node& parent, std::string name, const At& at, std::string_view amount = "0");

Node& Row(Node& parent, std::string name, const At& at, float spacing = 24.f, Vec2 align = kAlignCentre);
Node& Column(Node& parent, std::string name, const At& at, float spacing = 16.f, Vec2 align = {0.5f, 1.f});

struct PopupParts {
  Node& root;   ///< Fills the screen with a dimmer that stops fingers. Fade this one in and out.
  Node& frame;  ///< Pops up whenever the root is activated.
  Text& title;
  Node& body;  ///< Inside the frame's margins, under the title.
};
PopupParts Popup(Node& parent, std::string name, std::string_view title, Vec2 size, Rgba color = kAccent);
/// Dresses a node that already exists, such as a template's root.
PopupParts MakePopup(Node& root, std::string_view title, Vec2 size, Rgba color = kAccent);

/// The shading of a coloured plate: it turns deeper and warmer towards its foot.
void Enamel(Image& image, Rgba color);

}  // namespace ks::content::theme
