/*
 * Makes and alters the flat outlines and space paths that solids are built from. Outlines are
 * closed without repeating their first point, so neighbours are found by index modulo the count;
 * open paths keep their exact end points instead. Rounded outlines and bent paths share one corner
 * routine for 2D and 3D points. Winding matters to insetting and triangulating, which both read it
 * from the signed area first and so accept either direction. Nothing is kept between calls.
 */
#include "content/modelling/outline.h"

#include <algorithm>
#include <numeric>

namespace ks::content {
namespace {

float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Appends the bend that replaces `corner`.
template <typename Point>
void AppendBend(std::vector<Point>& out, Point before, Point corner, Point after, float radius, int steps) {
  // Finds where the bend leaves an edge: `radius` along it from the corner, but at most 0.48 of
  // its length. Two bends on one edge then use at most 0.96 of it and cannot overlap. With radius
  // 1 on an edge of length 1.5, the bend starts at 0.72. A neighbour on the same spot gives the
  // corner itself, which avoids dividing by zero.
  const auto towards = [&](Point neighbour) {
    const float room = glm::distance(corner, neighbour);
    return room > 0.f ? glm::mix(corner, neighbour, std::min(radius / room, 0.48f)) : corner;
  };
  const Point start = towards(before);
  const Point end = towards(after);
  for (int i = 0; i <= steps; ++i) {
    const float t = Fraction(i, steps);
    // A quadratic Bézier with the corner as its control point, so `radius` is a distance along the
    // edges and not that of a true arc. It adds steps + 1 points, both ends included.
    out.push_back(glm::mix(glm::mix(start, corner, t), glm::mix(corner, end, t), t));
  }
}

/// Whether the corner a-b-c of an anticlockwise figure can be cut off without covering another point.
bool IsEar(const Outline& outline, const std::vector<int>& left, Vec2 a, Vec2 b, Vec2 c) {
  // A left turn is needed: a reflex corner would put the triangle outside the figure, and a
  // straight one has no area.
  if (Cross2(b - a, c - b) <= 0.f) return false;
  return std::ranges::none_of(left, [&](int index) {
    const Vec2 p = outline[index];
    // Points are compared by position, not index, so a duplicate of a corner elsewhere in the
    // outline does not block the ear.
    if (p == a || p == b || p == c) return false;
    return Cross2(b - a, p - a) >= 0.f && Cross2(c - b, p - b) >= 0.f && Cross2(a - c, p - c) >= 0.f;
  });
}

}  // namespace

namespace outlines {

Outline Circle(float radius, int sides) { return Ellipse({radius, radius}, sides); }

Outline Ellipse(Vec2 radii, int sides) {
  Outline outline;
  for (int i = 0; i < sides; ++i) outline.push_back(OnCircle(360.f * Fraction(i, sides)) * radii);
  return outline;
}

Outline Rectangle(Vec2 size, float cornerRadius, int steps) {
  const Vec2 half = size * 0.5f;
  // Anticlockwise from the lower right, so the signed area is positive.
  const Outline corners{{half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}};
  return cornerRadius > 0.f ? Rounded(corners, cornerRadius, steps) : corners;
}

Outline Rounded(const Outline& outline, float radius, int steps) {
  Outline rounded;
  const size_t count = outline.size();
  for (size_t i = 0; i < count; ++i) {
    AppendBend(rounded, outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count], radius,
               steps);
  }
  return rounded;
}

Outline Inset(const Outline& outline, float distance) {
  // Keeps needle-sharp corners from shooting across the figure.
  constexpr float kLeastMitre = 0.35f;
  // `leftOf` points into an anticlockwise figure and out of a clockwise one, hence the change of
  // sign.
  const float inwards = SignedArea(outline) > 0.f ? distance : -distance;
  const auto leftOf = [](Vec2 from, Vec2 to) { return Normalized(Vec2{from.y - to.y, to.x - from.x}); };
  Outline inset;
  const size_t count = outline.size();
  for (size_t i = 0; i < count; ++i) {
    const Vec2 a = leftOf(outline[(i + count - 1) % count], outline[i]);
    const Vec2 b = leftOf(outline[i], outline[(i + 1) % count]);
    // Dividing by 1 + dot moves both edges by the full distance. At a square corner with normals
    // (0, 1) and (-1, 0) the dot is 0, so the point moves by (-1, 1) times the distance.
    inset.push_back(outline[i] + (a + b) * (inwards / std::max(1.f + glm::dot(a, b), kLeastMitre)));
  }
  return inset;
}

float SignedArea(const Outline& outline) {
  float twice = 0.f;
  // The shoelace sum. A 2 by 2 square about the origin adds 2 for each edge, 8 in all, which
  // halves to an area of 4.
  for (size_t i = 0; i < outline.size(); ++i) twice += Cross2(outline[i], outline[(i + 1) % outline.size()]);
  return twice * 0.5f;
}

std::vector<int> Triangulate(const Outline& outline) {
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  // Only the visiting order is reversed; the indices returned still refer to the caller's outline.
  if (SignedArea(outline) < 0.f) std::ranges::reverse(left);

  std::vector<int> triangles;
  while (left.size() >= 3) {
    const size_t count = left.size();
    // NOLINTNEXTLINE(clang-analyzer-core.DivideZero): the loop keeps three or more.
    const auto at = [&](size_t i) { return left[i % count]; };
    size_t ear = 0;
    while (ear < count && !IsEar(outline, left, outline[at(ear)], outline[at(ear + 1)], outline[at(ear + 2)]))
      ++ear;
    // A figure that is flat or crosses itself has no ear; cutting any corner still ends the loop.
    triangles.insert(triangles.end(), {at(ear), at(ear + 1), at(ear + 2)});
    // Drops the ear's middle point, so n points give n - 2 triangles. If no ear was found, `ear`
    // equals `count` and the wrapped index is 1, the middle of the triangle just added.
    left.erase(left.begin() + static_cast<std::ptrdiff_t>((ear + 1) % count));
  }
  return triangles;
}

}  // namespace outlines

namespace paths {

Path Curve(const Path& points, int steps, bool closed) {
  const int count = static_cast<int>(points.size());
  if (count < 2 || steps < 2) return points;
  // Spans ask for one point before and after themselves. A closed path wraps round; an open one
  // mirrors its second point through its end, so 0, 1 is preceded by -1.
  const auto at = [&](int i) -> Vec3 {
    if (closed) return points[(i + count) % count];
    if (i < 0) return 2.f * points[0] - points[1];
    if (i >= count) return 2.f * points[count - 1] - points[count - 2];
    return points[i];
  };
  Path curve;
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    const Vec3 from = at(i);
    const Vec3 to = at(i + 1);
    // Tangents no longer than the span keep a short span beside a long one from looping.
    const auto limited = [span = glm::distance(from, to) * 1.2f](Vec3 tangent) {
      return Direction(tangent) * std::min(glm::length(tangent), span);
    };
    // Half the step between a point's neighbours is its tangent (Catmull-Rom), and a third of that
    // gives the Bézier control point.
    const Vec3 out = from + limited((to - at(i - 1)) * 0.5f) / 3.f;
    const Vec3 in = to - limited((at(i + 2) - from) * 0.5f) / 3.f;
    // Stops short of `to`, which the next span adds as its own start. Four points with 4 steps
    // give 13 points open and 16 closed.
    for (int step = 0; step < steps; ++step) {
      const float t = Fraction(step, steps);
      const float s = 1.f - t;
      curve.push_back(s * s * s * from + 3.f * s * t * (s * out + t * in) + t * t * t * to);
    }
  }
  if (!closed) curve.push_back(points.back());
  return curve;
}

Path Bent(const Path& points, float radius, int steps) {
  if (points.size() < 3) return points;
  Path bent{points.front()};
  for (size_t i = 1; i + 1 < points.size(); ++i)
    AppendBend(bent, points[i - 1], points[i], points[i + 1], radius, steps);
  bent.push_back(points.back());
  return bent;
}

Path Helix(Vec3 from, Vec3 to, float radius, int turns, int stepsPerTurn) {
  const Vec3 axis = Direction(to - from);
  const Vec3 right = RightOf(axis);
  const Vec3 up = glm::cross(axis, right);
  Path helix;
  // Includes both ends: 3 turns of 6 steps give 19 points. The ends lie on the coil, `radius` away
  // from `from` and `to`.
  for (int i = 0; i <= turns * stepsPerTurn; ++i) {
    const Vec2 around = OnCircle(360.f * Fraction(i, stepsPerTurn)) * radius;
    helix.push_back(glm::mix(from, to, Fraction(i, turns * stepsPerTurn)) + right * around.x + up * around.y);
  }
  return helix;
}

Path RingZ(const Outline& outline, Vec3 centre) {
  Path ring;
  for (const Vec2& p : outline) ring.push_back(centre + Vec3{p.x, p.y, 0.f});
  return ring;
}

// The outline's y becomes z, which reverses the facing: cross(b - a, c - a) of an anticlockwise
// outline points down the y axis here, but up the z axis in `RingZ`.
Path RingY(const Outline& outline, Vec3 centre) {
  Path ring;
  for (const Vec2& p : outline) ring.push_back(centre + Vec3{p.x, 0.f, p.y});
  return ring;
}

}  // namespace paths
}  // namespace ks::content
