#pragma once

#include <optional>

#include "content/theme/placement.h"
#include "engine/scene/component.h"
#include "foundation/enums.h"

namespace ks::content {

/// Moves a notice to another place while the screen beneath it has something of its own there. In the garage
/// the top bar is full and the rider's head stands just under its middle, so the notice goes under the page's
/// heading (`InGarage`); over the end of a run the result's title fills the top, so it goes to the corner
/// that the hidden minimap leaves free.
class NoticeSpot : public Component {
 public:
  theme::At inGarage;
  std::optional<theme::At> afterRun;  ///< None: it stays where it was built.
  theme::At elsewhere;                ///< Where it was built.

 private:
  void OnWake() override;
  void Follow(foundation::GameState state);
};

/// Under the garage's heading, on the left, for a notice `height` tall that starts `width` wide and grows to
/// the right with its text: clear of the player's level in the middle of the top bar and of the rider's head
/// below it, at every width of screen. The tabs and the bike's card that it lies over for a moment stay at
/// hand, since notices let fingers through. `row` counts rows down from the first, for a notice that may show
/// while another stands there.
theme::At InGarage(float width, float height, int row = 0);

/// Gives the node a `NoticeSpot` that takes it to `inGarage` in the garage, to `afterRun` over the end of a
/// run when given, and back to where it stands now anywhere else.
void MoveInGarage(Node& node, const theme::At& at, const theme::At& inGarage,
                  std::optional<theme::At> afterRun = std::nullopt);

}  // namespace ks::content
