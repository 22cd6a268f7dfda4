#include "engine/physics/internal/geometry.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <array>

namespace ks::inline engine::sim {
namespace {

/// A shape sunk less than this into a triangle's plane rides on its face, whatever edge it meets. This is
/// what keeps the seams of a mesh, welded or not, from kicking bodies that slide over them.
constexpr float kSeamDepth = 0.05f;
/// A sweep has arrived when the gap is this small: well inside the contact gap.
constexpr float kArrivalGap = 0.005f;
constexpr int kMostSweepSteps = 12;
/// How much of a large box is kept around the place of interest, in metres.
constexpr float kCropMargin = 2.f;

struct Triangle {
  std::array<btVector3, 3> corners;
  btVector3 normal;

  float HeightOf(const btVector3& point) const { return normal.dot(point - corners[0]); }

  bool Covers(const btVector3& point) const {
    for (size_t i = 0; i < 3; ++i)
      if ((corners[(i + 1) % 3] - corners[i]).cross(point - corners[i]).dot(normal) < 0.f) return false;
    return true;
  }
};

/// One convex piece of a shape: all of it, the nearby part of a box, or a triangle of a mesh.
struct Piece {
  const btConvexShape& shape;
  btTransform pose;
  const Triangle* triangle = nullptr;
};

template <class Visit>
void ForEachTriangle(const Placed& mesh, const Aabb& localRegion, const Visit& visit) {
  struct Callback : btTriangleCallback {
    Callback(const Placed& placed, const Visit& visitor) : mesh(placed), visit(visitor) {}
    const Placed& mesh;
    const Visit& visit;

    void processTriangle(btVector3* local, int, int) override {
      const btVector3 normal = (local[1] - local[0]).cross(local[2] - local[0]);
      if (normal.length2() < SIMD_EPSILON * SIMD_EPSILON) return;
      const Triangle triangle{{mesh.pose(local[0]), mesh.pose(local[1]), mesh.pose(local[2])},
                              mesh.pose.getBasis() * normal.normalized()};
      btTriangleShape shape(local[0], local[1], local[2]);
      shape.setMargin(0.f);
      visit(Piece{shape, mesh.pose, &triangle});
    }
  } callback(mesh, visit);
  mesh.shape.Triangles().processAllTriangles(&callback, localRegion.min, localRegion.max);
}

template <class Visit>
void ForEachPiece(const Placed& placed, const Aabb& region, const Visit& visit) {
  const Aabb local = region.Grown(kContactGap).Transformed(placed.pose.inverse());
  if (!local.Overlaps(placed.shape.Bounds())) return;
  if (placed.shape.Is(Shape::Kind::Mesh)) return ForEachTriangle(placed, local, visit);
  if (!placed.shape.Is(Shape::Kind::Box)) return visit(Piece{placed.shape.Convex(), placed.pose});

  // The distance search loses centimetres on a box as big as a street, so it only gets the part that matters.
  Aabb cropped = local.Grown(kCropMargin);
  cropped.min.setMax(placed.shape.Bounds().min);
  cropped.max.setMin(placed.shape.Bounds().max);
  const btBoxShape box(cropped.Half());
  visit(Piece{box, btTransform(placed.pose.getBasis(), placed.pose(cropped.Centre()))});
}

btGjkPairDetector::ClosestPointInput InputFor(const btTransform& a, const btTransform& b) {
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = a;
  input.m_transformB = b;
  return input;
}

std::optional<Touch> Nearest(const btConvexShape& shape, const btTransform& pose, const Piece& piece) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btPointCollector result;
  btGjkPairDetector(&shape, &piece.shape, &simplex, &depth)
      .getClosestPoints(InputFor(pose, piece.pose), result, nullptr);
  if (!result.m_hasResult) return std::nullopt;
  return Touch{result.m_pointInWorld, result.m_normalOnBInWorld, result.m_distance};
}

void TouchBoxes(const Placed& a, const Piece& b, std::vector<Touch>& touches) {
  struct Collector : btDiscreteCollisionDetectorInterface::Result {
    explicit Collector(std::vector<Touch>& list) : touches(list) {}
    std::vector<Touch>& touches;

    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar gap) override {
      touches.push_back({point - normal * kContactGap, normal, gap + kContactGap});
    }
  } collector(touches);
  // The box test only sees overlaps, so B is grown by the contact gap, which the collector takes off again.
  const btBoxShape grown(static_cast<const btBoxShape&>(b.shape).getHalfExtentsWithMargin() +
                         btVector3(kContactGap, kContactGap, kContactGap));
  btBoxBoxDetector(&static_cast<const btBoxShape&>(a.shape.Convex()), &grown)
      .getClosestPoints(InputFor(a.pose, b.pose), collector, nullptr);
}

/// The point of a convex shape that reaches furthest against `normal`.
btVector3 LowestPoint(const Placed& a, const btVector3& normal) {
  const btVector3 up = normal * a.pose.getBasis();
  const auto corner =
      std::ranges::min_element(a.shape.Corners(), {}, [&](const btVector3& p) { return p.dot(up); });
  return a.pose(*corner) - normal * a.shape.Radius();
}

bool IsBehind(const Placed& a, const Triangle& triangle) {
  return triangle.HeightOf(a.pose(a.shape.Bounds().Centre())) < 0.f;
}

void TouchTriangle(const Placed& a, const Piece& piece, std::vector<Touch>& touches) {
  const Triangle& triangle = *piece.triangle;
  const btVector3 lowest = LowestPoint(a, triangle.normal);
  const float planeGap = triangle.HeightOf(lowest);
  if (planeGap > kContactGap || IsBehind(a, triangle)) return;

  if (!triangle.Covers(lowest)) {
    auto edge = Nearest(a.shape.Convex(), a.pose, piece);
    if (!edge || edge->gap > kContactGap) return;
    const bool isSeam = planeGap > -kSeamDepth;
    if (isSeam) edge->normal = triangle.normal;
    if (edge->normal.dot(triangle.normal) > 0.f) touches.push_back(*edge);
    if (!isSeam) return;
  }
  // Every corner that rests on the face, so that a box lies still from its first step.
  for (const btVector3& corner : a.shape.Corners()) {
    const btVector3 point = a.pose(corner) - triangle.normal * a.shape.Radius();
    const float gap = triangle.HeightOf(point);
    if (gap <= kContactGap && triangle.Covers(point))
      touches.push_back({point - triangle.normal * gap, triangle.normal, gap});
  }
}

/// Conservative advancement: move by the gap, measure again.
std::optional<SweepHit> SweepPiece(const Placed& a, const btVector3& motion, const Piece& piece,
                                   SweepFilter filter) {
  if (piece.triangle) {
    const float closing = -motion.dot(piece.triangle->normal);
    const float planeGap = piece.triangle->HeightOf(LowestPoint(a, piece.triangle->normal));
    if (closing - std::max(planeGap, 0.f) <= filter.leastDepth || IsBehind(a, *piece.triangle))
      return std::nullopt;
  }
  float fraction = 0.f;
  for (int step = 1;; ++step) {
    const btTransform pose(a.pose.getBasis(), a.pose.getOrigin() + motion * fraction);
    const auto touch = Nearest(a.shape.Convex(), pose, piece);
    if (!touch || (step == 1 && filter.skipTouching && touch->gap <= kArrivalGap)) return std::nullopt;
    const float closing = -motion.dot(touch->normal);
    if (closing * (1.f - fraction) - std::max(touch->gap, 0.f) <= filter.leastDepth) return std::nullopt;
    if (touch->gap <= kArrivalGap || step == kMostSweepSteps) return SweepHit{fraction, *touch};
    fraction += (touch->gap - kArrivalGap / 2.f) / closing;
  }
}

}  // namespace

void FindTouches(const Placed& a, const Placed& b, std::vector<Touch>& touches) {
  ForEachPiece(b, a.Bounds(), [&](const Piece& piece) {
    if (piece.triangle) return TouchTriangle(a, piece, touches);
    if (a.shape.Is(Shape::Kind::Box) && b.shape.Is(Shape::Kind::Box)) return TouchBoxes(a, piece, touches);
    const auto touch = Nearest(a.shape.Convex(), a.pose, piece);
    if (touch && touch->gap <= kContactGap) touches.push_back(*touch);
  });
}

bool Overlap(const Placed& a, const Placed& b) {
  bool found = false;
  ForEachPiece(b, a.Bounds(), [&](const Piece& piece) {
    if (found) return;
    // The search gives no answer only when one shape is buried in the other.
    const auto touch = Nearest(a.shape.Convex(), a.pose, piece);
    found = !touch || touch->gap <= 0.f;
  });
  return found;
}

std::optional<SweepHit> Sweep(const Placed& a, const btVector3& motion, const Placed& b, SweepFilter filter) {
  std::optional<SweepHit> first;
  ForEachPiece(b, a.Bounds().Swept(motion), [&](const Piece& piece) {
    const auto hit = SweepPiece(a, motion, piece, filter);
    if (hit && (!first || hit->fraction < first->fraction)) first = hit;
  });
  return first;
}

btVector3 ClosestPoint(const Placed& placed, const btVector3& point) {
  if (placed.shape.Is(Shape::Kind::Mesh) || placed.shape.Is(Shape::Kind::Box)) {
    btVector3 local = placed.pose.invXform(point);
    local.setMax(placed.shape.Bounds().min);
    local.setMin(placed.shape.Bounds().max);
    return placed.pose(local);
  }
  const auto touch = Nearest(btSphereShape(0.f), btTransform(btMatrix3x3::getIdentity(), point),
                             Piece{placed.shape.Convex(), placed.pose});
  return touch && touch->gap > 0.f ? touch->pointOnB : point;
}

}  // namespace ks::inline engine::sim
