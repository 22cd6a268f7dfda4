#pragma once

#include "content/modelling/outline.h"

namespace ks::driver {

/// Along the middle of the streets, from the junction nearest to one place to that nearest to the other, and
/// on to it. The minimap's own line cuts across pavements, between lamp posts.
content::Path StreetRoute(Vec3 from, Vec3 to);

}  // namespace ks::driver
