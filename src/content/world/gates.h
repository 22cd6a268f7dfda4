#pragma once

#include "world/missions/mission_summery_point.h"
#include "world/objects/safe_point.h"

/// Templates of what the player rides through. Each stands on the road's middle and is passed along +z;
/// `width` is the road's. None of them is solid.
namespace ks::content {

void BuildSpeedTrap(Node& root, float width);
/// As for a mission's level: it stays during missions.
world::SafePoint& BuildSafePoint(Node& root, float width);
/// Likewise. Chain them by `activeNextPoint`.
world::CheckPoint& BuildCheckPoint(Node& root, float width);
/// A winning finish that ends the run at once.
world::MissionSummeryPoint& BuildFinish(Node& root, float width);
/// An unseen box about its origin that sends every rider back to their safe point.
void BuildTeleportZone(Node& root, Vec3 size);

}  // namespace ks::content
