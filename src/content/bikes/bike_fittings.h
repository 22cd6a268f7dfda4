#pragma once

#include "content/bikes/riding_bike.h"

namespace ks::content {

/// Makes a bike that rides into one of the game: connector, statistics, damage, looks, lamps and effects.
void AddFittings(const RidingBike& bike);
/// Smoke, rust, and parts that fall off.
void AddFittings(const Wreck& wreck);

}  // namespace ks::content
