/*
 * Builds shapes at their final size, with the node's scale already worked in, so that the poses
 * used with them carry no scale. Boxes, spheres and capsules get a new shape for each build. Mesh
 * shapes are looked up by mesh address, scale and form in a map of weak references, so the
 * colliders alone keep them alive.
 */
#include <map>
#include <tuple>

#include "engine/core/global.h"
#include "engine/physics/collider.h"
#include "engine/physics/internal/convert.h"
#include "engine/physics/internal/shape.h"

namespace ks::inline engine {
namespace {

float Largest(Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

std::shared_ptr<const sim::Shape> BuildMeshShape(const MeshData& mesh, Vec3 scale, bool convex) {
  std::vector<btVector3> points;
  points.reserve(mesh.vertices.size());
  for (const Vertex& vertex : mesh.vertices) points.push_back(sim::ToSim(vertex.position * scale));
  if (convex) return sim::Shape::Hull(points);

  std::vector<int> indices(mesh.indices.begin(), mesh.indices.end());
  const bool mirrored = scale.x * scale.y * scale.z < 0.f;
  // A mirrored scale turns triangles inside out, which matters because they stop things from their
  // front only. Reversing the whole list flips each winding and keeps corners together: 0 1 2 3 4
  // 5 becomes 5 4 3 2 1 0.
  if (mirrored) std::ranges::reverse(indices);
  return sim::Shape::Mesh(std::move(points), std::move(indices));
}

/// Remembers a shape for as long as a collider uses it.
std::shared_ptr<const sim::Shape> SharedMeshShape(const std::shared_ptr<const MeshData>& mesh, Vec3 scale,
                                                  bool convex) {
  struct Entry {
    std::weak_ptr<const MeshData> mesh;  ///< Tells a new mesh at an old address from the old one.
    std::weak_ptr<const sim::Shape> shape;
  };
  static Global<std::map<std::tuple<const MeshData*, float, float, float, bool>, Entry>> shapes;

  const std::tuple key(mesh.get(), scale.x, scale.y, scale.z, convex);
  const auto known = shapes->find(key);
  if (known != shapes->end() && !known->second.mesh.expired()) {
    if (auto shape = known->second.shape.lock()) return shape;
  }
  // The map grows only after a failed lookup, so this is where entries without a living shape are
  // cleared out.
  std::erase_if(*shapes, [](const auto& entry) { return entry.second.shape.expired(); });
  auto shape = BuildMeshShape(*mesh, scale, convex);
  (*shapes)[key] = {mesh, shape};
  return shape;
}

}  // namespace

Collider::Geometry BoxCollider::Build(Vec3 scale, bool) const {
  return {sim::Shape::Box(sim::ToSim(size * scale * 0.5f)), center * scale};
}

Collider::Geometry SphereCollider::Build(Vec3 scale, bool) const {
  // A sphere stays round under an uneven scale and takes the largest factor: radius 0.5 at scale
  // (1, 3, 2) becomes 1.5.
  return {sim::Shape::Round(radius * Largest(scale), 0.f), center * scale};
}

Collider::Geometry CapsuleCollider::Build(Vec3 scale, bool) const {
  const Vec3 direction = Normalized(axis);
  // Only scale across the axis widens the capsule. With the axis along y, radius 0.5, length 2 and
  // scale (2, 5, 3), the radius becomes 0.5 * 3 = 1.5 and the half span 5 - 1.5 = 3.5. The divisor
  // keeps a slanted axis exact under a uniform scale.
  const float scaledRadius =
      radius * Largest(scale * (kOne - direction * direction)) / Largest(kOne - direction * direction);
  const float halfSpan = 0.5f * length * Length(direction * scale) - scaledRadius;
  return {sim::Shape::Round(scaledRadius, halfSpan), center * scale, FromToRotation(kUp, direction * scale)};
}

Collider::Geometry MeshCollider::Build(Vec3 scale, bool mustBeConvex) const {
  // An empty geometry keeps the collider out of the world.
  if (!mesh || mesh->indices.empty()) return {};
  return {SharedMeshShape(mesh, scale, convex || mustBeConvex)};
}

}  // namespace ks::inline engine
