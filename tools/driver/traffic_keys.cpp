#include <algorithm>

#include "driver/command.h"
#include "engine/scene/scenes.h"
#include "world/traffic/traffic_car.h"
#include "world/traffic/traffic_system.h"

namespace ks::driver {
namespace {

/// The cars on the road that go at least this many km/h.
std::string CountCars(float leastSpeed) {
  const Ref<world::TrafficSystem> traffic = Scenes::Find<world::TrafficSystem>();
  const auto counts = [&](const Ref<world::TrafficCar>& car) { return car && car->Speed() >= leastSpeed; };
  return std::to_string(traffic ? std::ranges::count_if(traffic->cars, counts) : 0);
}

const Key kCars("traffic.cars", [] { return CountCars(0.f); });
const Key kMoving("traffic.moving", [] { return CountCars(1.f); });

}  // namespace
}  // namespace ks::driver
