#pragma once

#include "content/racing/course.h"
#include "engine/scene/node.h"

namespace ks::content {

/// What turns streets into a circuit: the start gantry, flags, chevrons in the bends, closed side streets,
/// and a crowd at either end. Only the barriers across the side streets are solid.
void DressRace(Node& level, const RaceCourse& course);

/// The paint round one place on the grid.
void AddGridBox(Node& spot);

}  // namespace ks::content
