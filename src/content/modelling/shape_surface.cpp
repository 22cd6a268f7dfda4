// The steps that look at how a shape's faces join: smoothing and cutting.
#include <algorithm>
#include <array>

#include "content/modelling/shape.h"

namespace ks::content {
namespace {

using Face = Shape::Face;
using Vertex = Shape::Vertex;

/// A position rounded to a tenth of a millimetre, so that corners that meet compare equal.
using Spot = std::array<int, 3>;

Spot SpotOf(const Vertex& vertex) {
  const glm::ivec3 rounded{glm::round(vertex.position * 1e4f)};
  return {rounded.x, rounded.y, rounded.z};
}

/// The face's angle at a corner. Weighing by it makes a normal independent of how quads were split.
float CornerAngle(const Face& face, int corner) {
  const Vec3 at = face.corners[corner].position;
  const Vec3 a = Direction(face.corners[(corner + 1) % 3].position - at);
  const Vec3 b = Direction(face.corners[(corner + 2) % 3].position - at);
  // Rounding can take the dot of two unit vectors just past 1, where acos gives NaN.
  return std::acos(std::clamp(glm::dot(a, b), -1.f, 1.f));
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  // The finish, bones and bone weight come whole from the nearer end, since bone indices cannot be
  // blended: halfway between bones 2 and 6 is not bone 4.
  Vertex vertex = t < 0.5f ? a : b;
  vertex.position = glm::mix(a.position, b.position, t);
  vertex.normal = Direction(glm::mix(a.normal, b.normal, t));
  vertex.uv = glm::mix(a.uv, b.uv, t);
  vertex.color = Lerp(a.color, b.color, t);
  return vertex;
}

/// Appends the part of `face` whose corners' `heights` are not negative.
void AppendAbove(std::vector<Face>& out, const Face& face, Vec3 heights) {
  // A plane cuts a triangle into a triangle and at most a four-cornered piece.
  std::array<Vertex, 4> kept;
  int count = 0;
  for (int i = 0; i < 3; ++i) {
    const int next = (i + 1) % 3;
    if (heights[i] >= 0.f) kept[count++] = face.corners[i];
    // True only for a strict crossing. A corner exactly on the plane gives a product of 0 and is
    // kept by the line above, so it is not added twice. Heights of 3 and -1 cut the edge at 3 / 4.
    if (heights[i] * heights[next] < 0.f) {
      kept[count++] = Between(face.corners[i], face.corners[next], heights[i] / (heights[i] - heights[next]));
    }
  }
  // Fans out from the first point in the face's own order, which keeps the winding. Fewer than
  // three points add nothing.
  for (int i = 2; i < count; ++i) out.push_back({{kept[0], kept[i - 1], kept[i]}, face.slot});
}

}  // namespace

Shape& Shape::Flat() {
  for (Face& face : faces) {
    const Vec3 normal = Direction(face.AreaNormal());
    for (Vertex& vertex : face.corners) vertex.normal = normal;
  }
  return *this;
}

Shape& Shape::Smooth(float angle) {
  struct Corner {
    Spot spot;
    // Points into `faces`, which must not grow or shrink until the normals are written.
    Vertex* vertex;
    Vec3 faceNormal;
    float weight;
  };
  std::vector<Corner> corners;
  corners.reserve(faces.size() * 3);
  for (Face& face : faces) {
    const Vec3 normal = Direction(face.AreaNormal());
    for (int i = 0; i < 3; ++i)
      corners.push_back({SpotOf(face.corners[i]), &face.corners[i], normal, CornerAngle(face, i)});
  }
  // Brings corners on the same spot together, so each run can be handled alone. Being stable, it
  // also keeps the order of the sums below.
  std::ranges::stable_sort(corners, {}, &Corner::spot);

  const float leastCosine = std::cos(glm::radians(angle));
  for (auto first = corners.begin(); first != corners.end();) {
    const auto last =
        std::find_if(first, corners.end(), [&](const Corner& corner) { return corner.spot != first->spot; });
    for (auto corner = first; corner != last; ++corner) {
      Vec3 sum{};
      for (auto other = first; other != last; ++other) {
        // Each corner compares its own face with the others, so one spot can end up with several
        // normals. At 40 degrees the limit is about 0.77; a box's sides have a dot of 0 and stay
        // creased. Only face normals are read, so the normals written earlier in the run have no
        // effect.
        if (glm::dot(corner->faceNormal, other->faceNormal) >= leastCosine)
          sum += other->faceNormal * other->weight;
      }
      // Normals that cancel out leave no direction, so the corner falls back on its own face.
      corner->vertex->normal = sum == Vec3{} ? corner->faceNormal : Direction(sum);
    }
    first = last;
  }
  return *this;
}

Shape& Shape::Cut(Vec3 point, Vec3 normal) {
  constexpr float kOnPlane = 1e-5f;
  const Vec3 up = Direction(normal);
  std::vector<Face> pieces;
  for (const Face& face : faces) {
    Vec3 heights{};
    for (int i = 0; i < 3; ++i) {
      const float height = glm::dot(face.corners[i].position - point, up);
      // Snapping near misses onto the plane prevents sliver faces, and `AppendAbove` relies on the
      // exact zeros.
      heights[i] = std::abs(height) < kOnPlane ? 0.f : height;
    }
    AppendAbove(pieces, face, heights);
    // The negated heights select the other side. A face lying in the plane has three zeros and
    // would pass both calls, so it is taken only once.
    if (heights != Vec3{}) AppendAbove(pieces, face, -heights);
  }
  faces = std::move(pieces);
  return *this;
}

Shape& Shape::Clip(Vec3 point, Vec3 normal) {
  return Cut(point, normal).Remove([&](Vec3 centre, Vec3) { return glm::dot(centre - point, normal) > 0.f; });
}

Shape& Shape::Remove(const FaceTest& test) {
  std::erase_if(faces, [&](const Face& face) { return test(face.Centre(), Direction(face.AreaNormal())); });
  return *this;
}

}  // namespace ks::content
