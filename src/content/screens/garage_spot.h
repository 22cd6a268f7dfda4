#pragma once

#include "content/theme/placement.h"
#include "engine/scene/component.h"

namespace ks::content {

/// Moves a notice to another place while the game is in the garage, where the rider's head stands in the
/// middle of the screen just under the top bar: there the notice sits over the top bar instead.
class GarageSpot : public Component {
 public:
  theme::At inGarage;
  theme::At elsewhere;  ///< Where it was built.

 private:
  void OnWake() override;
  void Follow(bool isInGarage);
};

/// Gives the node a `GarageSpot` that takes it to `inGarage` in the garage, and back to where it stands now
/// anywhere else.
void MoveInGarage(Node& node, const theme::At& at, const theme::At& inGarage);

}  // namespace ks::content
