#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/internal/aabb.h"

namespace ks::inline engine::sim {

struct Ray {
  btVector3 origin;
  btVector3 direction;  ///< Of unit length.
  float length = 0.f;
};

struct RayHit {
  float distance = 0.f;
  btVector3 normal;
};

/// Collision geometry at its final size, in its own frame. Immutable, so colliders may share one.
class Shape {
 public:
  enum class Kind { Round, Box, Hull, Mesh };

  static std::shared_ptr<const Shape> Box(const btVector3& half);
  /// A capsule along y whose two centres lie `halfSpan` from the origin; a sphere when that is 0.
  static std::shared_ptr<const Shape> Round(float radius, float halfSpan);
  static std::shared_ptr<const Shape> Hull(std::span<const btVector3> points);
  /// One-sided triangles: (b - a) x (c - a) points out.
  static std::shared_ptr<const Shape> Mesh(std::vector<btVector3> points, std::vector<int> indices);

  explicit Shape(Kind kind) : kind_(kind) {}

  bool Is(Kind kind) const { return kind_ == kind; }
  const Aabb& Bounds() const { return bounds_; }
  const btConvexShape& Convex() const { return *convex_; }
  const btBvhTriangleMeshShape& Triangles() const { return *triangles_; }

  /// A convex shape is the hull of these points, padded by `Radius`.
  std::span<const btVector3> Corners() const { return points_; }
  float Radius() const { return radius_; }

  float Volume() const;
  /// Moments of inertia about the centre of the bounds, for a mass of 1 kg.
  btVector3 UnitInertia() const;

  /// Exact at any size. Misses a convex shape that it starts in, and the back of a triangle.
  std::optional<RayHit> Raycast(const Ray& ray) const;

 private:
  struct Face {
    btVector3 normal;
    float offset = 0.f;
  };

  void SetPoints(std::vector<btVector3> points);
  std::optional<RayHit> RaycastFaces(const Ray& ray) const;
  std::optional<RayHit> RaycastRound(const Ray& ray) const;
  std::optional<RayHit> RaycastTriangles(const Ray& ray) const;

  Kind kind_;
  Aabb bounds_;
  float radius_ = 0.f;
  std::vector<btVector3> points_;
  std::vector<Face> faces_;
  std::vector<int> indices_;
  std::unique_ptr<btConvexShape> convex_;
  std::unique_ptr<btTriangleIndexVertexArray> triangleSource_;
  std::unique_ptr<btBvhTriangleMeshShape> triangles_;
};

}  // namespace ks::inline engine::sim
