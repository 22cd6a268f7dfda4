#pragma once

#include <vector>

#include "data/bikes/vehicle_base.h"

namespace ks::world {

/// What one computer rider turns up with. A look is none when its catalogue has nothing to offer.
struct Rival {
  Ref<data::VehicleBase> bike;
  float scale = 1.f;  ///< Of the bike's figures.
  Ref<data::CharacterData> rider;
  Ref<data::PaintBase> paint;
  Ref<data::TireTexture> tyres;
};

/// A field of `count` for the player's bike and rating, looking unlike the player. Empty when the catalogue
/// has no other bike within a star of theirs.
std::vector<Rival> ChooseRivals(data::VehicleBase& playerBike, float levelPoint, int count);

}  // namespace ks::world
