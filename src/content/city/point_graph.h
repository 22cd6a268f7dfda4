#pragma once

#include "world/missions/time_challenge/map_point_container.h"

namespace ks::content::city {

/// A point for each junction with traffic, linked both ways along every street of one block's length. `level`
/// belongs at the world's origin.
world::MapPointContainer& AddPointGraph(Node& level);

}  // namespace ks::content::city
