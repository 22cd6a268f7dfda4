#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/vector.h"

namespace ks::world {

class WaypointsContainer;

/// Where one side of a road segment begins.
struct RoadEntry {
  bool tsActive = false;  ///< The side can be driven.
  Vec3 tf01;              ///< Its first node.
  Ref<WaypointsContainer> tsParent;
  bool tsOneway = false;
  bool tsOnewayDoubleLine = false;
  int tsSide = 0;
};

/// The entries of all segments: 2k is side 0 of segment k, and 2k + 1 its side 1.
using WpData = std::vector<RoadEntry>;

}  // namespace ks::world
