#pragma once

#include <optional>

#include "content/theme/placement.h"
#include "engine/scene/component.h"
#include "foundation/enums.h"

namespace ks::content {

/// Moves a notice to another place while the screen beneath it has something of its own there. Every page of
/// the garage fills its top, sides and foot with what the player reads and taps, and the bike stands in the
/// middle, so the notice goes down to the floor beside the banner (`OnGarageFloor`); over the end of a run
/// the result's title fills the top, so it goes to the corner that the hidden minimap leaves free.
class NoticeSpot : public Component {
 public:
  std::optional<theme::At> inGarage;  ///< None: it stays where it was built.
  std::optional<theme::At> afterRun;  ///< None: it stays where it was built.
  theme::At elsewhere;                ///< Where it was built.

 private:
  void OnWake() override;
  void Follow(foundation::GameState state);
};

/// Which side of the banner a notice takes on the garage's floor.
enum class FloorSide { Left, Right };

/// At the foot of the screen in the garage, on that side of the banner: the room that the garage's pages keep
/// free for the banner is wider than the banner, and its ends show only the showroom's floor, at every width
/// of screen and with a cut-out on the left. A notice there starts `width` wide, as high as the banner, and
/// grows away from the edge of the screen with its text. Measured from the foot of the whole screen, so its
/// parent must not draw back from the banner.
theme::At OnGarageFloor(FloorSide side, float width, float height);

/// Gives the node a `NoticeSpot` that takes it to `inGarage` in the garage, to `afterRun` over the end of a
/// run when given, and back to where it stands now anywhere else.
void MoveInGarage(Node& node, const theme::At& at, const theme::At& inGarage,
                  std::optional<theme::At> afterRun = std::nullopt);

/// The same with no place of its own in the garage.
void MoveAfterRun(Node& node, const theme::At& at, const theme::At& afterRun);

}  // namespace ks::content
