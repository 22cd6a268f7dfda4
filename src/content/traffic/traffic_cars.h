#pragma once

#include <span>

#include "content/traffic/car_shapes.h"
#include "engine/scene/template.h"

namespace ks::world {
class TrafficSystem;
}

namespace ks::content {

/// The paints that ordinary cars come in.
std::span<const Rgba> CarPaints();

void BuildTrafficCar(Node& root, CarKind kind, Rgba paint);
/// A car that stands as scenery until the player's bike comes to push it. Its origin is on the ground.
void BuildParkedCar(Node& root, CarKind kind, Rgba paint);

/// Adds the city's traffic system, with every shape of car in every paint, and the police.
world::TrafficSystem& AddTrafficSystem(Node& parent);

}  // namespace ks::content
