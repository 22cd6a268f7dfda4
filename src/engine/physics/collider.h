#pragma once

#include <memory>

#include "engine/core/mesh_data.h"
#include "engine/physics/physics_component.h"

namespace ks::inline engine {

class Rigidbody;
namespace sim {
struct Proxy;
class Shape;
}  // namespace sim

/// A shape that belongs to the nearest Rigidbody on or above its node, and is scenery without one. It follows
/// its node's pose, scale and layer, and drops out while disabled or inactive, with no exit hook.
///
/// The fields of a collider are read when it is enabled; after a later change, call Refresh.
class Collider : public PhysicsComponent {
 public:
  Collider();
  ~Collider() override;

  /// Reports what enters it and stops nothing. One of the two must have a body.
  bool isTrigger = false;
  float friction = 0.6f;  ///< A pair uses the geometric mean, so 0 slides on anything.
  float bounce = 0.f;     ///< From 0 to 1. A pair uses the greater.

  void Refresh();
  Ref<Rigidbody> AttachedBody() const;
  /// Around the shape as its node stands now.
  Bounds WorldBounds();
  /// The point itself when it lies inside. A concave mesh answers for its box.
  Vec3 ClosestPoint(Vec3 point);

 protected:
  /// A shape at its final size, and where it sits on the node, in metres.
  struct Geometry {
    std::shared_ptr<const sim::Shape> shape;
    Vec3 offset = kZero;
    Rotation turn = kIdentity;
  };

 private:
  friend class Physics;
  friend class Rigidbody;

  virtual Geometry Build(Vec3 scale, bool mustBeConvex) const = 0;

  void OnEnable() override { Refresh(); }
  void OnDisable() override { Leave(); }
  void OnMoved() override;
  void OnParentChanged() override { Rebind(); }
  void OnLayerChanged() override { Refresh(); }
  void CatchUp() override;
  /// Looks for its body again.
  void Rebind();
  void Leave();
  const Geometry& CurrentGeometry();

  std::unique_ptr<sim::Proxy> proxy_;
  Geometry geometry_;
  Vec3 builtScale_;
  bool builtConvex_ = false;
  bool bodyKnown_ = false;
  Ref<Rigidbody> body_;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec3 boxSize = kOne, Vec3 boxCenter = kZero) : size(boxSize), center(boxCenter) {}

  Vec3 size;
  Vec3 center;

 private:
  Geometry Build(Vec3 scale, bool mustBeConvex) const override;
};

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float sphereRadius = 0.5f, Vec3 sphereCenter = kZero)
      : radius(sphereRadius), center(sphereCenter) {}

  float radius;
  Vec3 center;

 private:
  Geometry Build(Vec3 scale, bool mustBeConvex) const override;
};

class CapsuleCollider final : public Collider {
 public:
  explicit CapsuleCollider(float capRadius = 0.5f, float fullLength = 2.f, Vec3 lengthAxis = kUp,
                           Vec3 capsuleCenter = kZero)
      : radius(capRadius), length(fullLength), axis(lengthAxis), center(capsuleCenter) {}

  float radius;
  float length;  ///< From tip to tip.
  Vec3 axis;     ///< Any direction in the node's frame.
  Vec3 center;

 private:
  Geometry Build(Vec3 scale, bool mustBeConvex) const override;
};

/// Triangles that stop bodies and rays from their front only. Colliders of one mesh at one scale share their
/// work.
class MeshCollider final : public Collider {
 public:
  explicit MeshCollider(std::shared_ptr<const MeshData> meshData = {}, bool isConvex = false)
      : mesh(std::move(meshData)), convex(isConvex) {}

  std::shared_ptr<const MeshData> mesh;
  /// Uses the mesh's convex hull, as a trigger and a dynamic body always do.
  bool convex;

 private:
  Geometry Build(Vec3 scale, bool mustBeConvex) const override;
};

}  // namespace ks::inline engine
