#include "world/racing/closed_course.h"

#include "engine/scene/scenes.h"
#include "world/traffic/traffic_system.h"

namespace ks::world {

void ClosedCourse::OnStart() {
  if (!path) return;
  for (const Ref<WaypointsContainer>& street : Scenes::FindAll<WaypointsContainer>()) {
    // One that is shut already, by a jam or by another level, is not ours to open.
    if (street->bloked) continue;
    wereOpen_.push_back(street);
    if (!IsAlongThePath(*street)) continue;
    street->bloked = true;
    closed_.push_back(street);
  }
  LaySpawnPointsAgain();
  PutAwayParkedCars();
}

void ClosedCourse::OnDestroy() {
  // A car that meets a closed street with no other way to go shuts the one it came by, and so on back. Those
  // closures come from this course too, so every street that was open before it opens again.
  for (const Ref<WaypointsContainer>& street : std::exchange(wereOpen_, {})) {
    if (street) street->bloked = false;
  }
  closed_.clear();
  LaySpawnPointsAgain();
  const Ref<TrafficSystem> traffic = Scenes::Find<TrafficSystem>();
  const Ref<Node> watcher = traffic ? traffic->player : nullptr;
  for (const Ref<ParkedCar>& car : std::exchange(putAway_, {})) {
    if (car) car->ComeBack(watcher);
  }
}

bool ClosedCourse::IsOnTheCourse(Vec3 place, float metres) const {
  return path && Distance(path->GetClosetPoint(place).position, place) <= metres;
}

// The run's set-up takes the traffic back to its pools, and none comes onto a closed street again; but a car
// parked at the kerb would stand in the field's way, inside the barriers, for the whole race.
void ClosedCourse::PutAwayParkedCars() {
  // One still waiting to come back from the last race counts as standing where it stood.
  for (const Ref<ParkedCar>& car : Scenes::FindAll<ParkedCar>(Search::IncludeInactive)) {
    if (!car->GetNode().IsActive() && !car->IsAway()) continue;
    if (!IsOnTheCourse(car->GetNode().Position(), parkedReach)) continue;
    car->PutAway();
    putAway_.push_back(car);
  }
}

// Either end may bend away with a corner of the course, so only the nodes between them count.
bool ClosedCourse::IsAlongThePath(const WaypointsContainer& street) const {
  const int count = street.GetTotalNodes();
  if (count < 3) return false;
  for (int node = 1; node + 1 < count; ++node) {
    if (!IsOnTheCourse(street.Node(0, node), reach)) return false;
  }
  return true;
}

void ClosedCourse::LaySpawnPointsAgain() {
  if (const Ref<TrafficSystem> traffic = Scenes::Find<TrafficSystem>()) traffic->LaySpawnPoints();
}

}  // namespace ks::world
