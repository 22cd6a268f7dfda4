#include <algorithm>

#include "driver/command.h"
#include "driver/player_bike.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "foundation/layers.h"
#include "world/racing/closed_course.h"
#include "world/traffic/parked_car.h"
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

/// The cars on the road within this many metres of the traffic's centre, the player.
std::string CountNear(float metres) {
  const Ref<world::TrafficSystem> traffic = Scenes::Find<world::TrafficSystem>();
  if (!traffic || !traffic->player) return "0";
  const Vec3 centre = traffic->player->Position();
  const auto near = [&](const Ref<world::TrafficCar>& car) {
    return car && Distance(car->GetNode().Position(), centre) <= metres;
  };
  return std::to_string(std::ranges::count_if(traffic->cars, near));
}

/// The cars that come first on a line from the filming camera to the player's rider, head or chest, or to
/// either tyre: those that hide some of them. `none` without a camera or a bike.
std::string CountInSight() {
  const Ref<Camera> camera = Camera::Main();
  const Ref<bike::BikeController> bike = FindPlayerBike();
  if (!camera || !bike) return "none";
  std::vector<Vec3> seen{bike->bikeReferences.FrontWheel->Position(),
                         bike->bikeReferences.RearWheel->Position()};
  for (const char* bone : {"Head", "Chest"}) {
    if (const Ref<Node> node = bike->GetNode().FindDescendant(bone, Search::ActiveOnly))
      seen.push_back(node->Position());
  }
  const Vec3 eye = camera->GetNode().Position();
  std::vector<Ref<Node>> cars;
  for (const Vec3& point : seen) {
    const auto hit = Physics::Linecast(eye, point, MaskOf(foundation::layers::kTraffic));
    const Ref<Node> car = hit ? hit->node : nullptr;
    if (car && std::ranges::find(cars, car) == cars.end()) cars.push_back(car);
  }
  return std::to_string(cars.size());
}

/// The cars that stand on the race's closed course: parked ones and traffic that has stopped there. Cars
/// crossing it at a junction are on their way.
std::string CountOnTheCourse() {
  const Ref<world::ClosedCourse> course = Scenes::Find<world::ClosedCourse>();
  if (!course) return "none";
  const auto stands = [&](const Node& car) {
    return course->IsOnTheCourse(car.Position(), course->parkedReach);
  };
  int count = static_cast<int>(
      std::ranges::count_if(Scenes::FindAll<world::ParkedCar>(),
                            [&](const Ref<world::ParkedCar>& car) { return stands(car->GetNode()); }));
  if (const Ref<world::TrafficSystem> traffic = Scenes::Find<world::TrafficSystem>()) {
    count += static_cast<int>(std::ranges::count_if(traffic->cars, [&](const Ref<world::TrafficCar>& car) {
      return car && car->GetNode().IsActive() && car->Speed() < 1.f && stands(car->GetNode());
    }));
  }
  return std::to_string(count);
}

/// The parked cars that a race put away and that have not come back yet.
std::string CountAway() {
  const auto away = [](const Ref<world::ParkedCar>& car) { return car->IsAway(); };
  return std::to_string(
      std::ranges::count_if(Scenes::FindAll<world::ParkedCar>(Search::IncludeInactive), away));
}

/// `clear traffic`: every car back to its pool. New ones come on only out of sight, far from the player.
const Command kClearTraffic("clear", [](Player&, const Arguments& arguments) {
  if (arguments.Word(0) != "traffic") throw ScriptFailure("only the traffic can be cleared");
  const Ref<world::TrafficSystem> traffic = Scenes::Find<world::TrafficSystem>();
  if (!traffic) throw ScriptFailure("there is no traffic here");
  while (!traffic->cars.empty()) traffic->GCCar(*traffic->cars.front());
});

const Key kCars("traffic.cars", [] { return CountCars(0.f); });
const Key kMoving("traffic.moving", [] { return CountCars(1.f); });
const Key kNear("traffic.near", [] { return CountNear(100.f); });
const Key kInSight("traffic.inSight", CountInSight);
const Key kOnTheCourse("course.cars", CountOnTheCourse);
const Key kAway("parked.away", CountAway);

}  // namespace
}  // namespace ks::driver
