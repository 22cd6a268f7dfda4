#pragma once

namespace ks::content {

/// Names the model of every rider and passenger as the template "Characters/<id>". A model stands with its
/// origin on the ground; under a seat's spot (content/riders/seats.h) it takes that seat.
void RegisterRiders();

}  // namespace ks::content
