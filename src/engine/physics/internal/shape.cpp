/*
 * Builds box, round, hull and mesh shapes, and answers raycasts, volume and inertia for them. Each
 * factory fills in the points and bounds through `SetPoints`, then makes the Bullet shape.
 * Raycasts work in the shape's own space and are solved here for boxes, hulls and round shapes,
 * while Bullet's triangle tree does it for meshes. Anything with a radius must set it before
 * calling `SetPoints`, which adds it to the bounds.
 */
#include "engine/physics/internal/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <cmath>

namespace ks::inline engine::sim {
namespace {

/// The distance search is fast and exact only while the cores of two shapes stay apart, so hulls wear a thin
/// skin.
constexpr float kHullSkin = 0.01f;
// Keeps a flattened box or a zero radius from giving a shape with no thickness, and so no volume.
constexpr float kThinnestHalf = 0.001f;
/// A compressed triangle tree has 21 bits for a triangle's index.
constexpr int kMostCompressedTriangles = 1 << 21;

/// Where a line enters a sphere about the origin, in units of `direction`.
std::optional<float> EnterSphere(const btVector3& origin, const btVector3& direction, float radius) {
  const float speed2 = direction.length2();
  // An upright ray along a capsule arrives here with its direction flattened to zero, and would
  // divide by zero below.
  if (speed2 < SIMD_EPSILON) return std::nullopt;
  const float nearest = -origin.dot(direction) / speed2;
  const float halfChord2 = radius * radius - (origin + direction * nearest).length2();
  if (halfChord2 < 0.f) return std::nullopt;
  // From (0, 0, -5) along (0, 0, 2) at radius 1, `nearest` is 2.5 and half the chord takes 0.5, so
  // entry is at 2. A start inside gives a negative entry, which counts as a miss.
  const float entry = nearest - std::sqrt(halfChord2 / speed2);
  return entry >= 0.f ? std::optional(entry) : std::nullopt;
}

struct NearestTriangle : btTriangleRaycastCallback {
  using btTriangleRaycastCallback::btTriangleRaycastCallback;
  std::optional<btVector3> normal;

  // Bullet takes the returned fraction as its new limit and reports just what is nearer, so the
  // last normal stored belongs to the nearest hit.
  btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
    normal = hitNormal;
    return fraction;
  }
};

}  // namespace

std::shared_ptr<const Shape> Shape::Box(const btVector3& wantedHalf) {
  // The sign is dropped, so a mirrored size is fine: (2, 0, -1) becomes (2, 0.001, 1).
  btVector3 half = wantedHalf.absolute();
  half.setMax({kThinnestHalf, kThinnestHalf, kThinnestHalf});
  auto shape = std::make_shared<Shape>(Kind::Box);
  std::vector<btVector3> corners;
  for (float x : {-1.f, 1.f})
    for (float y : {-1.f, 1.f})
      for (float z : {-1.f, 1.f}) corners.push_back(half * btVector3(x, y, z));
  shape->SetPoints(std::move(corners));
  for (int axis = 0; axis < 3; ++axis) {
    const btVector3 normal = btMatrix3x3::getIdentity()[axis];
    shape->faces_.push_back({normal, half[axis]});
    shape->faces_.push_back({-normal, half[axis]});
  }
  shape->convex_ = std::make_unique<btBoxShape>(half);
  return shape;
}

// A capsule along Y, or a sphere when `halfSpan` is not positive. The span runs between the
// centres of the caps, so the full height is 2 * (halfSpan + radius).
std::shared_ptr<const Shape> Shape::Round(float radius, float halfSpan) {
  auto shape = std::make_shared<Shape>(Kind::Round);
  shape->radius_ = std::max(radius, kThinnestHalf);
  if (halfSpan > 0.f) {
    // The upper centre goes first: `RaycastRound` reads the half span from it.
    shape->SetPoints({{0, halfSpan, 0}, {0, -halfSpan, 0}});
    shape->convex_ = std::make_unique<btCapsuleShape>(shape->radius_, 2.f * halfSpan);
  } else {
    shape->SetPoints({btVector3(0, 0, 0)});
    shape->convex_ = std::make_unique<btSphereShape>(shape->radius_);
  }
  return shape;
}

// Needs at least one point.
std::shared_ptr<const Shape> Shape::Hull(std::span<const btVector3> points) {
  btConvexHullComputer hull;
  hull.compute(points.front().m_floats, sizeof(btVector3), static_cast<int>(points.size()), 0.f, 0.f);

  auto shape = std::make_shared<Shape>(Kind::Hull);
  shape->radius_ = kHullSkin;
  shape->SetPoints({&hull.vertices[0], &hull.vertices[0] + hull.vertices.size()});
  for (int i = 0; i < hull.faces.size(); ++i) {
    // Summed round the whole face, the normal survives corners that lie almost in line.
    const btConvexHullComputer::Edge* const first = &hull.edges[hull.faces[i]];
    const btVector3 anchor = hull.vertices[first->getSourceVertex()];
    btVector3 normal(0, 0, 0);
    // A fan of triangles from `anchor`. The first edge starts there and would add nothing.
    for (auto* edge = first->getNextEdgeOfFace(); edge != first; edge = edge->getNextEdgeOfFace())
      normal += (hull.vertices[edge->getSourceVertex()] - anchor)
                    .cross(hull.vertices[edge->getTargetVertex()] - anchor);
    if (normal.length2() == 0.f) continue;
    normal.normalize();
    shape->faces_.push_back({normal, normal.dot(anchor)});
  }
  shape->convex_ = std::make_unique<btConvexHullShape>(hull.vertices[0].m_floats, hull.vertices.size());
  // Must equal `radius_`, by which the bounds have already grown.
  shape->convex_->setMargin(kHullSkin);
  return shape;
}

std::shared_ptr<const Shape> Shape::Mesh(std::vector<btVector3> points, std::vector<int> indices) {
  auto shape = std::make_shared<Shape>(Kind::Mesh);
  shape->SetPoints(std::move(points));
  shape->indices_ = std::move(indices);
  const int count = static_cast<int>(shape->indices_.size() / 3);
  // Bullet keeps pointers into `indices_` and `points_` here, so neither may be resized or
  // replaced while the shape lives.
  shape->triangleSource_ = std::make_unique<btTriangleIndexVertexArray>(
      count, shape->indices_.data(), static_cast<int>(3 * sizeof(int)),
      static_cast<int>(shape->points_.size()), shape->points_.front().m_floats,
      static_cast<int>(sizeof(btVector3)));
  // Has to come before the triangle shape is made, which then takes these bounds instead of
  // working them out again.
  shape->triangleSource_->setPremadeAabb(shape->bounds_.min, shape->bounds_.max);
  shape->triangles_ = std::make_unique<btBvhTriangleMeshShape>(shape->triangleSource_.get(),
                                                               count < kMostCompressedTriangles);
  return shape;
}

void Shape::SetPoints(std::vector<btVector3> points) {
  points_ = std::move(points);
  bounds_ = {points_.front(), points_.front()};
  for (const btVector3& point : points_) {
    bounds_.min.setMin(point);
    bounds_.max.setMax(point);
  }
  bounds_ = bounds_.Grown(radius_);
}

// Exact for a box, an estimate for the rest: a sphere of radius 1 gives 8 * 0.6 = 4.8, against a
// true 4.19.
float Shape::Volume() const {
  const btVector3 size = bounds_.max - bounds_.min;
  const float filledShare = Is(Kind::Box) ? 1.f : 0.6f;
  return size.x() * size.y() * size.z() * filledShare;
}

// For a mass of one, taken from the bounds, so hulls and meshes turn like their boxes. A sphere of
// radius 1 gets 2 / 5 on each axis.
btVector3 Shape::UnitInertia() const {
  const btVector3 half2 = bounds_.Half() * bounds_.Half();
  const float spread = Is(Kind::Round) ? 1.f / 5.f : 1.f / 3.f;  // An ellipsoid's, a box's.
  return btVector3(half2.y() + half2.z(), half2.x() + half2.z(), half2.x() + half2.y()) * spread;
}

std::optional<RayHit> Shape::Raycast(const Ray& ray) const {
  if (Is(Kind::Mesh)) return RaycastTriangles(ray);
  return Is(Kind::Round) ? RaycastRound(ray) : RaycastFaces(ray);
}

// The ray is inside once it has crossed the last face it enters by, and until the first it leaves
// by. From z = -3 along +Z, a box of half size 1 is entered at 2 and left at 4. A start inside
// finds no entry, hence no hit.
std::optional<RayHit> Shape::RaycastFaces(const Ray& ray) const {
  std::optional<RayHit> entry;
  float exit = ray.length;
  for (const Face& face : faces_) {
    const float height = face.normal.dot(ray.origin) - face.offset;
    const float approach = -face.normal.dot(ray.direction);
    if (height > 0.f) {
      // Outside this face and not closing in on it, so the ray can never get in.
      if (approach <= 0.f) return std::nullopt;
      if (!entry || height / approach > entry->distance) entry = RayHit{height / approach, face.normal};
    } else if (approach < 0.f) {
      exit = std::min(exit, height / approach);
    }
  }
  return entry && entry->distance <= exit ? entry : std::nullopt;
}

std::optional<RayHit> Shape::RaycastRound(const Ray& ray) const {
  const float halfSpan = points_.front().y();
  const auto fromAxis = [&](const btVector3& point) {
    return point - btVector3(0, std::clamp(point.y(), -halfSpan, halfSpan), 0);
  };
  if (fromAxis(ray.origin).length() <= radius_) return std::nullopt;

  float nearest = BT_LARGE_FLOAT;
  for (const btVector3& centre : points_)
    nearest = std::min(nearest, EnterSphere(ray.origin - centre, ray.direction, radius_).value_or(nearest));
  const btVector3 flatten(1, 0, 1);
  // The side is an endless cylinder, solved as a sphere with Y flattened away. Its hit counts just
  // between the two centres; beyond them the caps decide.
  const auto wall = EnterSphere(ray.origin * flatten, ray.direction * flatten, radius_);
  if (wall && std::abs(ray.origin.y() + ray.direction.y() * *wall) <= halfSpan)
    nearest = std::min(nearest, *wall);

  if (nearest == BT_LARGE_FLOAT || nearest > ray.length) return std::nullopt;
  return RayHit{nearest, fromAxis(ray.origin + ray.direction * nearest).normalized()};
}

std::optional<RayHit> Shape::RaycastTriangles(const Ray& ray) const {
  // Cut to the mesh's extent, so that an endless ray keeps its precision.
  const float length =
      std::min(ray.length, ray.origin.distance(bounds_.Centre()) + bounds_.Half().length() + 1.f);
  const btVector3 end = ray.origin + ray.direction * length;
  NearestTriangle nearest(ray.origin, end, btTriangleRaycastCallback::kF_FilterBackfaces);
  triangles_->performRaycast(&nearest, ray.origin, end);
  if (!nearest.normal) return std::nullopt;
  // The fraction is of the cut length, not of `ray.length`: 0.5 of a ray cut to 16 is a distance
  // of 8.
  return RayHit{nearest.m_hitFraction * length, *nearest.normal};
}

}  // namespace ks::inline engine::sim
