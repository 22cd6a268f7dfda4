#pragma once

#include "bake/thumbnails/photographer.h"

namespace ks::bake {

/// A picture of every level, in the city and under its sky. The studio is of no more use afterwards.
void ShootLevels(Photographer& photographer);

}  // namespace ks::bake
