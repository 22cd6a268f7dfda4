#pragma once

#include "content/bikes/bike_model.h"

namespace ks::content {

/// A bike that only stands there, in the paint, decal, rims and tyres that the catalogue sells it with.
BikeModel AddShowBike(std::string_view bikeId, Node& root);

}  // namespace ks::content
