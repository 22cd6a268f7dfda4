// Flat pieces and the everyday solids.
#include <algorithm>

#include "content/modelling/shapes.h"
#include "content/modelling/stroke_font.h"

namespace ks::content::shapes {
namespace {

/// Appends `steps` segments of a circle about (0, y) to a lathe profile; angles count up from level.
void AppendArc(std::vector<Vec2>& profile, float y, float radius, float from, float to, int steps) {
  // Both ends are included, so `steps` segments give steps + 1 points.
  for (int i = 0; i <= steps; ++i) {
    const Vec2 point = OnCircle(glm::mix(from, to, Fraction(i, steps))) * radius;
    // At 90 degrees either way the cosine comes out as a tiny number, perhaps below zero, instead
    // of zero. Snapping it puts the pole exactly on the axis, so that the lathe closes there.
    profile.emplace_back(point.x < 1e-5f ? 0.f : point.x, y + point.y);
  }
}

}  // namespace

Shape Triangle(Vec3 a, Vec3 b, Vec3 c) {
  return Shape{}.AddFace({.position = a}, {.position = b}, {.position = c});
}

// The corners go round the edge, and both triangles share the diagonal from a to c. The texture's
// u runs from a towards d, and its v from a towards b.
Shape Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  const Shape::Vertex first{.position = a, .uv = {0.f, 0.f}};
  const Shape::Vertex opposite{.position = c, .uv = {1.f, 1.f}};
  return Shape{}
      .AddFace(first, {.position = b, .uv = {0.f, 1.f}}, opposite)
      .AddFace(first, opposite, {.position = d, .uv = {1.f, 0.f}});
}

Shape Polygon(const Path& ring) {
  Vec3 normal{};
  // The cross products of a fan about the first point add up to twice the ring's area, as a
  // vector. Where the ring is concave the fan's triangles turn the other way and cancel out, so
  // the sum still faces the right way.
  for (size_t i = 2; i < ring.size(); ++i) normal += glm::cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
  normal = Direction(normal);
  // Fewer than three points, or points all on one line, leave no normal, and the result is an
  // empty shape.
  if (normal == Vec3{}) return {};
  // The two axes lie in the polygon's plane, so that the triangulation can work in 2D with the
  // first point as origin.
  const Vec3 u = RightOf(normal);
  const Vec3 v = glm::cross(normal, u);
  Outline flat;
  for (const Vec3& point : ring)
    flat.emplace_back(glm::dot(point - ring[0], u), glm::dot(point - ring[0], v));

  Shape shape;
  const std::vector<int> corners = outlines::Triangulate(flat);
  for (size_t i = 0; i < corners.size(); i += 3) {
    // `flat` keeps the ring's order, so an index into it also finds the original 3D point. Nothing
    // is projected back, and a ring that isn't quite flat keeps its exact edge.
    shape.AddFace({.position = ring[corners[i]]}, {.position = ring[corners[i + 1]]},
                  {.position = ring[corners[i + 2]]});
  }
  return shape;
}

Shape Floor(const Outline& outline, float y) {
  Path ring = paths::RingY(outline, {0.f, y, 0.f});
  // Polygon takes its facing from the ring's direction. Giving every outline the same direction
  // first makes the floor face the same way however the caller ran it.
  if (outlines::SignedArea(outline) > 0.f) std::ranges::reverse(ring);
  return Polygon(ring);
}

// The strokes are built one unit high and scaled at the end, so `weight` is a fraction of the
// letter height: a weight of 0.1 at a height of 2 gives strokes 0.2 wide.
Shape Lettering(std::string_view text, float height, float weight) {
  Shape shape;
  for (const Stroke& stroke : StrokesOf(text)) {
    const Vec3 from{stroke.from, 0.f};
    const Vec3 to{stroke.to, 0.f};
    // Half the weight long, so that `left`, the same vector turned a quarter, reaches from the
    // centre line to one edge. A stroke needs two different ends, or there is no direction to
    // normalise.
    const Vec3 along = glm::normalize(to - from) * (weight / 2.f);
    const Vec3 left{-along.y, along.x, 0.f};
    // Overlapping a little fills the notch where two strokes meet.
    const Vec3 overlap = along * 0.5f;
    shape += Quad(from - overlap - left, from - overlap + left, to + overlap + left, to + overlap - left);
  }
  return shape.Scale(height);
}

Shape Box(Vec3 size, float bevel) {
  const Vec3 half = size * 0.5f;
  Shape box;
  if (bevel <= 0.f) {
    const auto corner = [half](float x, float y, float z) { return Vec3{x, y, z} * half; };
    // In each pair, s flips two coordinates at once. That is a half turn and not a mirroring, so
    // the corners keep their winding and both opposite faces look outwards.
    for (const float s : {-1.f, 1.f}) {
      box += Quad(corner(s, -1, -s), corner(s, 1, -s), corner(s, 1, s), corner(s, -1, s));
      box += Quad(corner(s, -1, s), corner(s, 1, s), corner(-s, 1, s), corner(-s, -1, s));
      box += Quad(corner(-1, s, -s), corner(-1, s, s), corner(1, s, s), corner(1, s, -s));
    }
    return box;
  }
  // The limit leaves the end faces a little width however large the bevel: a unit cube with a
  // bevel of 0.6 gets 0.95 * 0.5 = 0.475.
  const float cut = std::min(bevel, 0.95f * std::min({half.x, half.y, half.z}));
  const Vec2 in = Vec2{half} - cut;
  const Outline waist{{half.x, -in.y}, {half.x, in.y},   {in.x, half.y},   {-in.x, half.y},
                      {-half.x, in.y}, {-half.x, -in.y}, {-in.x, -half.y}, {in.x, -half.y}};
  Outline end;
  // Clamping drops the waist's points in pairs onto the four corners of the inner rectangle. The
  // end ring still has eight points, as Loft needs equal counts, and the doubled ones turn the
  // corner quads into triangles.
  for (const Vec2& point : waist) end.push_back(glm::clamp(point, -in, in));
  const auto ring = [](const Outline& outline, float z) { return paths::RingZ(outline, {0.f, 0.f, z}); };
  // The small smoothing angle keeps each bevel a flat facet. The ends stay open here and are
  // closed by the two quads below.
  box = Loft({ring(end, -half.z), ring(waist, cut - half.z), ring(waist, half.z - cut), ring(end, half.z)},
             {.caps = false, .smoothAngle = 1.f});
  for (const float s : {-1.f, 1.f}) {
    const float x = s * in.x;
    const float z = s * half.z;
    box += Quad({x, -in.y, z}, {x, in.y, z}, {-x, in.y, z}, {-x, -in.y, z});
  }
  return box;
}

Shape Cylinder(float radius, float height, int sides, float bevel) {
  const float top = height / 2.f;
  if (bevel <= 0.f) return Rod({0.f, -top, 0.f}, {0.f, top, 0.f}, radius, sides);
  // ExtrudeUp starts at y = 0, so the move centres it. Neighbouring sides turn by 360 / sides
  // degrees, just under the limit of 400 / sides: 30 against 33.3 for twelve sides. The cap of 44
  // keeps the 45 degree edge of the bevel sharp, and leaves eight sides or fewer as flat facets.
  return ExtrudeUp(outlines::Circle(radius, sides), height, bevel)
      .Move({0.f, -top, 0.f})
      .Smooth(std::min(44.f, 400.f / static_cast<float>(sides)));
}

Shape Sphere(float radius, int sides) {
  std::vector<Vec2> profile;
  // From pole to pole is half a circle, so half as many steps keep the faces about as tall as they
  // are wide at the equator. Two steps is the least that has an equator at all.
  AppendArc(profile, 0.f, radius, -90.f, 90.f, std::max(sides / 2, 2));
  return Lathe(profile, sides, 180.f);
}

Shape Ellipsoid(Vec3 radii, int sides) { return Sphere(1.f, sides).Scale(radii); }

Shape Torus(float radius, float thickness, int sides, int tubeSides) {
  std::vector<Vec2> profile = outlines::Circle(thickness, tubeSides);
  for (Vec2& point : profile) point.x += radius;
  // Lathe doesn't join its last ring to its first, so the profile has to come back to where it
  // began to close the tube.
  profile.push_back(profile.front());
  return Lathe(profile, sides, 180.f);
}

Shape Block(Vec3 min, Vec3 max, float bevel) {
  // The absolute size and the midpoint are the same whichever way round the two corners come.
  return Box(glm::abs(max - min), bevel).Move((min + max) * 0.5f);
}

Shape Rod(Vec3 from, Vec3 to, float radius, int sides) { return Tube({from, to}, radius, sides); }

Shape Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
  // The tube has a radius of one, so the two scales are the radii themselves, and either may be
  // zero for a point.
  return Tube({from, to}, 1.f, sides, {fromRadius, toRadius});
}

Shape Beam(Vec3 from, Vec3 to, Vec2 section, float bevel) {
  // Upright keeps the section's x axis level, so a sloping beam doesn't roll about its own length.
  return Sweep(outlines::Rectangle(section, bevel), {from, to}, {.upright = true});
}

}  // namespace ks::content::shapes
