/*
 * Both zones finish by calling the rider's DoTeleport. The points variant first stores the pose of
 * its nearest point as the teleport target.
 */
#include "world/hazards/teleport_zone.h"

#include "bike/character/character_controller.h"

namespace ks::world {

void TeleportZone::DoContact(Rider& rider) { rider.DoTeleport(); }

void TeleportZoneToPoints::DoContact(Rider& rider) {
  const auto distance = [from = rider.MTransform().Position()](const Ref<Node>& point) {
    // A null point ranks infinitely far, so it comes first only when there is no live one, and the
    // check below then drops it.
    return point ? Distance(point->Position(), from) : kInfinity;
  };
  const auto nearest = std::ranges::min_element(safePoints, {}, distance);
  if (nearest != safePoints.end() && *nearest)
    rider.SetTeleportPoint((*nearest)->Position(), (*nearest)->GetRotation());
  rider.DoTeleport();
}

}  // namespace ks::world
