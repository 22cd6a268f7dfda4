#pragma once

#include <vector>

#include "content/modelling/measures.h"

namespace ks::content {

/// A closed flat figure, convex or not, in either winding. The last point joins the first.
using Outline = std::vector<Vec2>;
/// Points in space, joined in order.
using Path = std::vector<Vec3>;

/// Figures to extrude and sweep, centred on the origin.
namespace outlines {

Outline Circle(float radius, int sides = 12);
Outline Ellipse(Vec2 radii, int sides = 12);
/// Each corner is rounded in `steps` segments; one step is a chamfer.
Outline Rectangle(Vec2 size, float cornerRadius = 0.f, int steps = 1);
/// `outline` with every corner rounded, as far as its edges have room.
Outline Rounded(const Outline& outline, float radius, int steps = 3);
/// `outline` with its edges moved inwards, or outwards for a negative distance. Keeps the points' order.
Outline Inset(const Outline& outline, float distance);
/// Positive when the points run anticlockwise with x right and y up.
float SignedArea(const Outline& outline);
/// Three indices for each triangle that fills `outline`, anticlockwise.
std::vector<int> Triangulate(const Outline& outline);

}  // namespace outlines

/// Lines to sweep along and rings to loft through.
namespace paths {

/// A smooth curve through all of `points`, with `steps` segments between each two.
Path Curve(const Path& points, int steps = 4, bool closed = false);
/// Straight runs joined by bends that start `radius` before each corner, like a bent pipe.
Path Bent(const Path& points, float radius, int steps = 3);
/// A coil spring's wire.
Path Helix(Vec3 from, Vec3 to, float radius, int turns, int stepsPerTurn = 6);
/// `outline` stood up across the z axis about `centre`: a section of something long, like a car.
Path RingZ(const Outline& outline, Vec3 centre);
/// `outline` laid flat, as (x, z), about `centre`: a section of something tall, like a torso.
Path RingY(const Outline& outline, Vec3 centre);

}  // namespace paths
}  // namespace ks::content
