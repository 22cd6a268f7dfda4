#pragma once

#include <string_view>

#include "content/modelling/materials.h"
#include "content/modelling/outline.h"
#include "content/modelling/palette.h"
#include "content/modelling/shape.h"

/// The modelling kit: every shape starts here, white, facing outwards and sensibly shaded.
namespace ks::content::shapes {

// Flat pieces, one-sided: the front is the side from which the points run clockwise.
Shape Triangle(Vec3 a, Vec3 b, Vec3 c);
/// Give the corners as lower left, upper left, upper right, lower right; uv spans 0..1, v up.
Shape Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
/// Fills a ring of points that lie roughly in a plane, convex or not.
Shape Polygon(const Path& ring);
/// Fills an outline of (x, z) points, in either winding, facing up.
Shape Floor(const Outline& outline, float y = 0.f);
/// Capitals and digits as flat strokes about the origin, read by someone who looks along +z.
Shape Lettering(std::string_view text, float height, float weight = 0.16f);

// Solids centred on the origin; the round ones stand on the y axis.
/// 12 triangles, or 44 with a bevel.
Shape Box(Vec3 size, float bevel = 0.f);
Shape Cylinder(float radius, float height, int sides = 12, float bevel = 0.f);
Shape Sphere(float radius, int sides = 12);
Shape Ellipsoid(Vec3 radii, int sides = 12);
Shape Torus(float radius, float thickness, int sides = 16, int tubeSides = 6);

// Solids between two points.
/// A box by two opposite corners.
Shape Block(Vec3 min, Vec3 max, float bevel = 0.f);
Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 8);
Shape Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);
/// A bar of `section` (width, height).
Shape Beam(Vec3 from, Vec3 to, Vec2 section, float bevel = 0.f);

/// Turns a profile of (radius, y) points about the y axis. Run the profile upwards on the outside;
/// start and end it at radius 0 to close it. `Stand` puts the result on another axis.
Shape Lathe(const std::vector<Vec2>& profile, int sides = 16, float smoothAngle = 50.f);

/// An outline of (x, y) points, `depth` thick about z = 0.
Shape Extrude(const Outline& outline, float depth, float bevel = 0.f);
/// A side view of (z, y) points, `width` thick about x = 0.
Shape ExtrudeSide(const Outline& outline, float width, float bevel = 0.f);
/// A floor plan of (x, z) points, from y = 0 up to `height`.
Shape ExtrudeUp(const Outline& outline, float height, float bevel = 0.f);

struct SweepOptions {
  std::vector<float> scales{};  ///< Of the section, spread evenly over the path's points; none is 1.
  bool caps = true;
  bool closed = false;   ///< The path is a loop.
  bool upright = false;  ///< Keeps the section's x level, as a road needs, instead of twisting least.
  float smoothAngle = 40.f;
};
/// Draws `section` (x right, y up) along `path`.
Shape Sweep(const Outline& section, const Path& path, const SweepOptions& options = {});
Shape Tube(const Path& path, float radius, int sides = 8, const std::vector<float>& scales = {});

struct LoftOptions {
  int along = 1;   ///< Segments from ring to ring; more than one curves through them.
  int around = 1;  ///< The same between the points of a ring.
  bool caps = true;
  float smoothAngle = 40.f;
};
/// Skins closed rings of equally many points.
Shape Loft(const std::vector<Path>& rings, const LoftOptions& options = {});
/// A loft that is symmetric about x = 0. Give only the right half of each ring, from top to bottom.
Shape Hull(const std::vector<Path>& halfRings, const LoftOptions& options = {});
/// An open sheet through rows of equally many points, its front towards `facing`.
Shape Sheet(const std::vector<Path>& rows, Vec3 facing, const LoftOptions& options = {});

}  // namespace ks::content::shapes
