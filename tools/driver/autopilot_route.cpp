/*
 * Builds the line of points that the autopilot steers along, measured afresh from the rider's
 * position at each call. Ahead picks the source: the race path if the rider follows one, then the
 * minimap's route if it is shown, and otherwise a random wander through the streets. Guided and
 * Roam keep their remaining way between calls, drop points as the bike passes them and start anew
 * once it strays more than kLost from it.
 */
#include "driver/autopilot_route.h"

#include "bike/path/path_stats_component.h"
#include "content/city/layout.h"
#include "driver/street_route.h"
#include "engine/ui/minimap.h"

namespace ks::driver {
namespace {

using content::Path;
using content::city::TheLayout;

constexpr float kSight = 150.f;
constexpr float kStep = 5.f;
constexpr float kLost = 30.f;  ///< Metres off the way at which the roaming starts afresh.

/// It runs on straight beyond the finish, so that the bike crosses that at speed.
Path AlongRace(const bike::AIPath& path, Vec3 position) {
  Path points;
  const float from = path.GetClosetPoint(position).distance;
  // Gives 30 points, 5 m apart. With a pathLength of 200, the sample at 210 is pushed 10 m along
  // its direction, while samples up to 200 are not moved.
  for (float at = from; at < from + kSight; at += kStep) {
    const bike::AIPath::Waypoint point = path.GetPoint(at, 0.f);
    points.push_back(point.position + point.direction * std::max(at - path.pathLength, 0.f));
  }
  return points;
}

}  // namespace

Path AutopilotRoute::Ahead(const bike::ICharacterController& rider) {
  const Node& bike = rider.MTransform();
  if (const Ref<bike::AIPath> path = rider.pathStats->followPath) return AlongRace(*path, bike.Position());
  const std::span<const Vec3> route = MinimapRoute::Points();
  if (MinimapRoute::IsShown() && route.size() >= 2) return Guided(bike.Position(), route.back());
  return Roam(bike.Position(), bike.Forward());
}

Path AutopilotRoute::Guided(Vec3 position, Vec3 goal) {
  // Plans again only when nothing is left or the goal has moved more than 5 m from the end of the
  // stored way. The lines below read guided_[1], so StreetRoute has to give at least two points.
  if (guided_.empty() || Distance(guided_.back(), goal) > kStep) guided_ = StreetRoute(position, goal);
  const auto abreast = [&] {
    const Vec3 stretch = guided_[1] - guided_[0];
    return Lerp(guided_[0], guided_[1],
                Dot(position - guided_[0], stretch) / std::max(LengthSquared(stretch), 1.f));
  };
  while (guided_.size() > 2 && Distance(abreast(), guided_[1]) < kStep) guided_.erase(guided_.begin());
  Path points = guided_;
  points.front() = abreast();
  // Clearing comes after the copy: this call still returns the old way, and the next one plans
  // from where the bike is then.
  if (Distance(points.front(), position) > kLost) guided_.clear();
  return points;
}

Path AutopilotRoute::Roam(Vec3 position, Vec3 heading) {
  const auto nearestOnFirstStretch = [&] {
    const Vec3 stretch = streets_[1] - streets_[0];
    return Lerp(streets_[0], streets_[1], Dot(position - streets_[0], stretch) / LengthSquared(stretch));
  };
  // The size is tested first because the lambda reads streets_[1]. Starting afresh aims at the
  // junction nearest to a point half a block pitch ahead, so that the bike tends to carry on the
  // way it faces.
  if (streets_.size() < 2 || Distance(nearestOnFirstStretch(), position) > kLost) {
    lastJunction_ = TheLayout().NearestJunction(position + heading * (content::city::kPitch / 2.f));
    lastStreet_ = -1;
    streets_ = {position, TheLayout().junctions[lastJunction_].position};
  }
  while (streets_.size() < static_cast<size_t>(kSight / kStep)) AddStreet();
  while (Distance(nearestOnFirstStretch(), streets_[1]) < kStep) streets_.pop_front();

  Path points(streets_.begin(), streets_.end());
  points.front() = nearestOnFirstStretch();
  return points;
}

void AutopilotRoute::AddStreet() {
  // A copy, so that striking out ways leaves the layout alone. The street just ridden and those
  // without traffic are struck out unless that would leave none, as at a dead end, where turning
  // back is allowed.
  std::vector<int> ways = TheLayout().junctions[lastJunction_].streets;
  const auto isUnfit = [this](int way) {
    return way == lastStreet_ || !TheLayout().streets[way].HasTraffic();
  };
  if (!std::ranges::all_of(ways, isUnfit)) std::erase_if(ways, isUnfit);
  lastStreet_ = random_.Pick(ways);

  const content::city::Street& street = TheLayout().streets[lastStreet_];
  Path line = street.centreLine;
  // The line has to begin at the junction reached last. For a street from 2 to 4 entered at 4, it
  // is reversed and lastJunction_ becomes 2; its first point is then skipped, as the deque already
  // ends at that junction.
  if (street.to == lastJunction_) std::ranges::reverse(line);
  lastJunction_ = street.to == lastJunction_ ? street.from : street.to;
  streets_.insert(streets_.end(), line.begin() + 1, line.end());
}

}  // namespace ks::driver
