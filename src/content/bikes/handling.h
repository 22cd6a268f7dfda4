#pragma once

#include "bike/controller/bike_tuning.h"

namespace ks::content {

/// How one bike rides, before any upgrade.
struct Handling {
  bike::BikeGeometry geometry;
  bike::BikeSuspension suspension;
  bike::BikeSettings settings;
  bike::BikeCurves curves;
};

Handling HandlingOf(std::string_view bikeId);

}  // namespace ks::content
