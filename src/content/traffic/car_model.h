#pragma once

#include "content/traffic/car_shapes.h"
#include "engine/scene/node.h"

namespace ks::content {

/// The nodes of a car's model that its driver moves or switches.
struct CarModel {
  Ref<Node> body;
  std::array<Ref<Node>, 4> wheels;  ///< In the order of CarShape::Hub.
  Ref<Node> brakeLights;
  Ref<Node> leftSignal;
  Ref<Node> rightSignal;
};

/// Adds what is seen of a car. Cars of one shape share a draw call whatever their paint; all wheels share
/// another.
CarModel AddCarModel(Node& car, const CarShape& shape, Rgba paint);
/// Adds the lamps that a moving car switches, unlit.
void AddCarLamps(Node& car, const CarShape& shape, CarModel& model);

}  // namespace ks::content
