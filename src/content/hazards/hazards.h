#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "world/hazards/slow_motion_component.h"

/// Templates of what stands in a stunt rider's way. Each stands on the road, which runs along +z. Turn the
/// machines only by quarter turns: their bearings are held to the world's axes.
namespace ks::content {

// obstacles.cpp
/// Keep them a hand apart.
void BuildExplosiveBarrel(Node& root);
/// A pyramid of crates that burst when they are touched.
void BuildCrateStack(Node& root, int rows);
/// A ring that sends the rider on to `exit`, which becomes their safe point.
void BuildPortal(Node& root, Node& exit, float radius);
/// An unseen box that stands on the origin.
world::SlowMotionComponent& BuildSlowMotionZone(Node& root, Vec3 size, float timeScale);

// machines.cpp
inline constexpr float kRamReach = 7.f;
/// A piston beside the road that punches `kRamReach` towards `side`: 1 is right, -1 left.
void BuildRam(Node& root, float side, bool isOffBeat);
/// A piston that stamps from above.
void BuildStamper(Node& root, float width, bool isOffBeat);
/// Two arms that sweep the road. A negative `spin`, in radians a second, turns them the other way.
void BuildSweeper(Node& root, float reach, float spin);
/// Four sails that come down to the road.
void BuildWindmill(Node& root, float reach, float spin);

// platforms.cpp
/// Both begin at the origin and are `size.x` wide and `size.y` long.
/// Lifts a bike that has stopped on it up the face of a tower.
void BuildLift(Node& root, Vec2 size, float rise);
/// Travels along under a bike that keeps its pace, and comes back for one that does not.
void BuildFerry(Node& root, Vec2 size, float travel, float kmh);

}  // namespace ks::content
