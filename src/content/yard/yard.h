#pragma once

#include "engine/scene/scenes.h"

/// The proving ground, a pier of asphalt at y = 0. Its lanes run along +z from the start line at z = 0:
///
///     x =   0   a clear straight, up to the end wall at z = 1600
///     x =  30   a 15 degree ramp whose foot is at z = 150
///     x = -30   a 20 degree ramp whose foot is at z = 250
///     x =  60   a wall 0.3 m thick at z = 150
///     x = -12   cones, crates and drums from z = 14 on
///
/// Behind the start line lies a skid pad, 70 m in radius round z = -80.
namespace ks::content {

/// The yard's ground, obstacles, sky, a camera of the lowest priority, and a bike to ride (test_rider.h).
SceneDefinition YardScene();
/// A `TestRider` and the managers that it needs.
void AddTestRider(Node& scene, const Pose& spot);

}  // namespace ks::content
