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
}

void ClosedCourse::OnDestroy() {
  // A car that meets a closed street with no other way to go shuts the one it came by, and so on back. Those
  // closures come from this course too, so every street that was open before it opens again.
  for (const Ref<WaypointsContainer>& street : std::exchange(wereOpen_, {})) {
    if (street) street->bloked = false;
  }
  closed_.clear();
  LaySpawnPointsAgain();
}

// Either end may bend away with a corner of the course, so only the nodes between them count.
bool ClosedCourse::IsAlongThePath(const WaypointsContainer& street) const {
  const int count = street.GetTotalNodes();
  if (count < 3) return false;
  for (int node = 1; node + 1 < count; ++node) {
    const Vec3 place = street.Node(0, node);
    if (Distance(path->GetClosetPoint(place).position, place) > reach) return false;
  }
  return true;
}

void ClosedCourse::LaySpawnPointsAgain() {
  if (const Ref<TrafficSystem> traffic = Scenes::Find<TrafficSystem>()) traffic->LaySpawnPoints();
}

}  // namespace ks::world
