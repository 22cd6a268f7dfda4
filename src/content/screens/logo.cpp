/*
 * Stacks the game's title and a motto plate in one box and returns the box, so that a caller can
 * move or hide them together.
 */
#include "content/screens/shared_screens.h"
#include "content/theme/theme.h"

namespace ks::content {

Node& AddLogo(Node& parent, const theme::At& at) {
  using namespace theme;
  Node& logo = Box(parent, "Logo", at);
  Text& name = Title(logo, "GameTitle", "KICKSTAND", TopLeft(0, 0, 1060, 200), {.size = 160});
  name.shadeBottom = kGold;
  name.shadowOffset = {0.03f, -0.04f};
  name.shadowColor = kInk.WithAlpha(0.85f);
  // Overlaps the foot of the title's 200-unit box by 10 and ends at 190 + 60 = 250.
  Image& plate = Plate(logo, "Motto", TopLeft(50, 190, 680, 60), kAccent);
  Enamel(plate, kAccent);
  Title(plate.GetNode(), "Text", "THE CITY IS YOUR RACETRACK", Fill(24, 24, 0, 0), {.size = 38});
  return logo;
}

}  // namespace ks::content
