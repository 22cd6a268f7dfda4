// The shapes that are a skin over rows of points: lofts, lathes, sweeps and extrusions.
#include <algorithm>
#include <stdexcept>

#include "content/modelling/shapes.h"

namespace ks::content::shapes {
namespace {

using Grid = std::vector<Path>;

/// Joins each row to the next with quads; `closed` also joins each row's last point to its first.
Shape Skin(const Grid& rows, bool closed) {
  Shape shape;
  // Without two rows and two points in a row there is no quad to make, so the shape stays empty.
  if (rows.size() < 2 || rows[0].size() < 2) return shape;
  const int points = static_cast<int>(rows[0].size());
  const int columns = closed ? points : points - 1;
  const int spans = static_cast<int>(rows.size()) - 1;
  const auto at = [&](int row, int column) {
    // The position wraps round to the first point but the texture coordinate doesn't. The last
    // column of a closed skin therefore ends at u = 1, instead of running the whole texture
    // backwards to 0.
    return Shape::Vertex{.position = rows[row][column % points],
                         .uv = {Fraction(column, columns), Fraction(row, spans)}};
  };
  shape.faces.reserve(static_cast<size_t>(spans) * columns * 2);
  for (int row = 0; row < spans; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Shape::Vertex a = at(row, column);
      const Shape::Vertex b = at(row + 1, column);
      const Shape::Vertex c = at(row + 1, column + 1);
      const Shape::Vertex d = at(row, column + 1);
      // The shorter diagonal splits a twisted quad alike on both sides of a symmetric model.
      if (glm::distance(a.position, c.position) <= glm::distance(b.position, d.position)) {
        // Both ways of splitting go round the quad in the same direction, so the choice never
        // flips a face.
        shape.AddFace(a, b, c).AddFace(a, c, d);
      } else {
        shape.AddFace(a, b, d).AddFace(b, c, d);
      }
    }
  }
  return shape;
}

/// Curves a cage of points in both directions.
Grid Refine(Grid rows, const LoftOptions& options, bool closed) {
  if (rows.empty()) return rows;
  // The columns below are read straight across the rows, so a shorter row would be read past its
  // end.
  if (std::ranges::any_of(rows, [&](const Path& row) { return row.size() != rows[0].size(); })) {
    throw std::invalid_argument("Every ring of a loft needs the same number of points");
  }
  // Rows are curved first, then the columns through the curved rows. Each column goes in with the
  // same number of points and comes out with the same number, so resizing `refined` only does
  // something for the first one.
  for (Path& row : rows) row = paths::Curve(row, options.around, closed);
  Grid refined;
  for (size_t column = 0; column < rows[0].size(); ++column) {
    Path line;
    for (const Path& row : rows) line.push_back(row[column]);
    line = paths::Curve(line, options.along);
    refined.resize(line.size());
    for (size_t i = 0; i < line.size(); ++i) refined[i].push_back(line[i]);
  }
  return refined;
}

/// The section's scale at a fraction of the path.
float ScaleAt(const std::vector<float>& scales, float fraction) {
  if (scales.empty()) return 1.f;
  // Scales are spread evenly from start to end. With {1, 2, 4} and a fraction of 0.75, `at` is
  // 1.5, which is halfway from 2 to 4 and gives 3. At a fraction of 1 there is no next entry, and
  // the limit on the index reads the last one twice.
  const float at = fraction * static_cast<float>(scales.size() - 1);
  const auto index = static_cast<size_t>(at);
  return glm::mix(scales[index], scales[std::min(index + 1, scales.size() - 1)],
                  at - static_cast<float>(index));
}

/// Extrudes between two depths; `place` says where a point of the outline goes at a depth.
template <typename Place>
Shape Prism(const Outline& outline, float from, float to, float bevel, Place place) {
  const auto ring = [&](const Outline& points, float depth) {
    Path placed;
    for (const Vec2& point : points) placed.push_back(place(point, depth));
    return placed;
  };
  constexpr LoftOptions kCrisp{.smoothAngle = 32.f};
  if (bevel <= 0.f) return Loft({ring(outline, from), ring(outline, to)}, kCrisp);
  const Outline inset = outlines::Inset(outline, bevel);
  // The outline shrinks by the bevel over a depth of the same size, which makes a slope of 45
  // degrees. That is more than the 32 degrees of kCrisp, so its edges stay sharp. The bevel has to
  // be less than half the depth for the rings to stay in order.
  return Loft({ring(inset, from), ring(outline, from + bevel), ring(outline, to - bevel), ring(inset, to)},
              kCrisp);
}

}  // namespace

// Callers may list the rings from either end and run them either way round: the sign of the
// enclosed volume tells whether the result has to be turned.
Shape Loft(const std::vector<Path>& rings, const LoftOptions& options) {
  const Grid grid = Refine(rings, options, true);
  if (grid.size() < 2) return {};
  Shape skin = Skin(grid, true);
  // The last ring is reversed so that the two caps face opposite ways, both outwards or both
  // inwards along with the skin. They are built even when not asked for, as the volume of an open
  // skin would depend on where it stands.
  const Shape caps = Polygon(grid.front()) + Polygon({grid.back().rbegin(), grid.back().rend()});
  const bool insideOut = (skin + caps).Volume() < 0.f;
  // Smoothing comes before the caps are added, so the edge round each cap stays sharp.
  skin.Smooth(options.smoothAngle);
  if (options.caps) skin += caps;
  if (insideOut) skin.InsideOut();
  return skin;
}

Shape Hull(const std::vector<Path>& halfRings, const LoftOptions& options) {
  if (halfRings.empty()) return {};
  // A point that is on the centre line in every ring is shared by both halves.
  const auto shared = [&](size_t point) {
    // The test is for exactly zero. A point that is off the centre line in even one ring gets a
    // mirrored twin in all of them, which keeps the rings equally long.
    return std::ranges::all_of(halfRings, [point](const Path& half) { return half.at(point).x == 0.f; });
  };
  Grid rings = halfRings;
  // Going backwards carries on round the ring where the half left off: points 0 1 2 3, with 0 and
  // 3 on the centre line, become 0 1 2 3 2' 1', and Loft joins the last to the first.
  for (size_t point = halfRings[0].size(); point-- > 0;) {
    if (shared(point)) continue;
    for (Path& ring : rings) ring.push_back(ring[point] * Vec3{-1.f, 1.f, 1.f});
  }
  return Loft(rings, options);
}

Shape Sheet(const std::vector<Path>& rows, Vec3 facing, const LoftOptions& options) {
  Shape sheet = Skin(Refine(rows, options, false), false);
  Vec3 front{};
  // An open sheet has no volume to judge by, so the sum of its area normals decides. Large faces
  // count for more, and a few that curl away don't turn the whole sheet.
  for (const Shape::Face& face : sheet.faces) front += face.AreaNormal();
  if (glm::dot(front, facing) < 0.f) sheet.InsideOut();
  return sheet.Smooth(options.smoothAngle);
}

// Each profile point is a radius and a height. Nothing is capped or turned here: a solid needs a
// profile that starts and ends on the axis, or closes on itself, and the profile's direction
// decides which side faces out. Sphere runs from the bottom up.
Shape Lathe(const std::vector<Vec2>& profile, int sides, float smoothAngle) {
  Grid rings;
  for (const Vec2& point : profile)
    rings.push_back(paths::RingY(outlines::Circle(point.x, sides), {0.f, point.y, 0.f}));
  return Skin(rings, true).Smooth(smoothAngle);
}

Shape Extrude(const Outline& outline, float depth, float bevel) {
  return Prism(outline, -depth / 2.f, depth / 2.f, bevel, [](Vec2 p, float z) { return Vec3{p.x, p.y, z}; });
}

Shape ExtrudeSide(const Outline& outline, float width, float bevel) {
  // The outline's x becomes z, and this swap of axes mirrors the winding. Loft's volume test puts
  // that right.
  return Prism(outline, -width / 2.f, width / 2.f, bevel, [](Vec2 p, float x) { return Vec3{x, p.y, p.x}; });
}

Shape ExtrudeUp(const Outline& outline, float height, float bevel) {
  // Unlike the other two extrusions this one isn't centred: it stands on y = 0.
  return Prism(outline, 0.f, height, bevel, [](Vec2 p, float y) { return Vec3{p.x, y, p.y}; });
}

Shape Sweep(const Outline& section, const Path& path, const SweepOptions& options) {
  const int count = static_cast<int>(path.size());
  if (count < 2) return {};
  const auto at = [&](int i) {
    // An open path repeats its end points, so at either end one of the two directions below is
    // zero and the other alone gives the heading.
    return path[options.closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
  };
  Grid rings;
  Vec3 right{};
  for (int i = 0; i < count; ++i) {
    // Adding two unit directions halves the angle at a bend, however unequal the lengths of the
    // pieces on either side.
    const Vec3 ahead = Direction(Direction(at(i + 1) - at(i)) + Direction(at(i) - at(i - 1)));
    if (options.upright) right = glm::cross(Vec3{0.f, 1.f, 0.f}, ahead);
    // Unless it is upright, the section takes over the last ring's right and only loses the part
    // that points along the path, so it doesn't spin from ring to ring. Nothing is left at the
    // first ring, or on an upright path that goes straight up, and then any right angle to the
    // path will do.
    right = Direction(right - ahead * glm::dot(right, ahead));
    if (right == Vec3{}) right = RightOf(ahead);
    const Vec3 up = glm::cross(ahead, right);
    // The scale goes by the point's number and not by the distance along the path.
    const float scale = ScaleAt(options.scales, Fraction(i, count - 1));
    Path& ring = rings.emplace_back();
    for (const Vec2& point : section) ring.push_back(path[i] + (right * point.x + up * point.y) * scale);
  }
  // Loft joins only neighbouring rings, so a closed path repeats its first ring, and has no ends
  // to cap.
  if (options.closed) rings.push_back(rings.front());
  return Loft(rings, {.caps = options.caps && !options.closed, .smoothAngle = options.smoothAngle});
}

Shape Tube(const Path& path, float radius, int sides, const std::vector<float>& scales) {
  // Wide enough that even a three-sided wire shades as round.
  constexpr float kAlwaysRound = 125.f;
  return Sweep(outlines::Circle(radius, sides), path, {.scales = scales, .smoothAngle = kAlwaysRound});
}

}  // namespace ks::content::shapes
