#pragma once

#include "content/bikes/bike_model.h"
#include "engine/core/json.h"

namespace ks::content {

/// A bike that only stands there, in the paint, decal, rims and tyres that the catalogue sells it with.
BikeModel AddShowBike(std::string_view bikeId, Node& root);

/// An entry of the catalogue `file` in assets/data, as it is authored. Throws an AssetError without it.
Json AuthoredEntry(std::string_view file, std::string_view id);

}  // namespace ks::content
