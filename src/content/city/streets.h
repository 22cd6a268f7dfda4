#pragma once

#include "engine/scene/node.h"

namespace ks::content::city {

/// A road segment for each street that has traffic.
void AddLanes(Node& parent);
/// The working parts of the traffic lights. Their masts are scenery.
void AddTrafficLights(Node& parent);
void AddParkedCars(Node& parent);
/// Things to knock over.
void AddProps(Node& parent);

}  // namespace ks::content::city
