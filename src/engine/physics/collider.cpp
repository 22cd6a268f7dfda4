/*
 * Keeps one proxy in the physics world in step with a collider's node. The hooks do little: they
 * mark the collider as changed or take its proxy out. CatchUp then finds the body, renews the
 * shape if needed, and adds, reattaches or remounts the proxy. The bounds and closest point
 * queries share its cached geometry.
 */
#include "engine/physics/collider.h"

#include "engine/physics/internal/convert.h"
#include "engine/physics/internal/physics_system.h"

namespace ks::inline engine {
namespace {

/// A world scale wobbles in its last bits as nodes are re-parented; that is no reason to build a shape again.
constexpr float kScaleTolerance = 1e-3f;

}  // namespace

Collider::Collider() : proxy_(std::make_unique<sim::Proxy>()) {
  proxy_->owner = this;
  proxy_->id = PhysicsSystem::Get().World().NextProxyId();
}

Collider::~Collider() = default;

void Collider::Refresh() {
  // Layer, friction, bounce and the trigger flag are copied to the proxy only when it is added, so
  // it has to leave the world for CatchUp to read them again.
  Leave();
  geometry_ = {};
  Rebind();
}

Ref<Rigidbody> Collider::AttachedBody() const {
  // CatchUp stores a disabled body as null, so the search through the parents runs again here and
  // can still return that body.
  return bodyKnown_ && body_ ? body_ : GetNode().GetInParents<Rigidbody>();
}

Bounds Collider::WorldBounds() {
  const Geometry& geometry = CurrentGeometry();
  if (!geometry.shape) return Bounds::Around(GetNode().Position(), kZero);
  const btTransform pose =
      sim::ToSim(GetNode().WorldPose()) * sim::ToSim(Pose{geometry.offset, geometry.turn});
  const sim::Aabb box = geometry.shape->Bounds().Transformed(pose);
  return {sim::FromSim(box.min), sim::FromSim(box.max)};
}

Vec3 Collider::ClosestPoint(Vec3 point) {
  const Geometry& geometry = CurrentGeometry();
  if (!geometry.shape) return GetNode().Position();
  const btTransform pose =
      sim::ToSim(GetNode().WorldPose()) * sim::ToSim(Pose{geometry.offset, geometry.turn});
  return sim::FromSim(sim::ClosestPoint({*geometry.shape, pose}, sim::ToSim(point)));
}

void Collider::OnMoved() { MarkChanged(); }

void Collider::Rebind() {
  bodyKnown_ = false;
  MarkChanged();
}

void Collider::Leave() {
  bodyKnown_ = false;
  // The leaf marks a proxy that is in the world, so leaving twice does nothing.
  if (proxy_->leaf) PhysicsSystem::Get().World().Remove(*proxy_);
}

const Collider::Geometry& Collider::CurrentGeometry() {
  const Vec3 scale = GetNode().WorldScale();
  const bool convex = isTrigger || (body_ && !body_->IsKinematic());
  // Only a mesh has a convex form that differs from itself.
  const bool changesForm = convex != builtConvex_ && dynamic_cast<MeshCollider*>(this);
  // The comparison is with the scale of the last build, so slow drift adds up until it counts.
  // After a build at 1, a uniform 1.0001 keeps the shape and 1.01 replaces it.
  if (!geometry_.shape || changesForm || Distance(scale, builtScale_) > kScaleTolerance) {
    geometry_ = Build(scale, convex);
    builtScale_ = scale;
  }
  builtConvex_ = convex;
  return geometry_;
}

void Collider::CatchUp() {
  sim::World& world = PhysicsSystem::Get().World();
  if (!bodyKnown_) {
    body_ = AttachedBody();
    if (body_ && !body_->IsActiveAndEnabled()) body_ = nullptr;
    if (body_) body_->CatchUp();
  }
  const Geometry& geometry = CurrentGeometry();
  // A proxy already in the world never has its shape replaced below, so it must leave and be added
  // again. Leave also clears bodyKnown_, which is why the flag is set after it.
  if (geometry.shape != proxy_->shape) Leave();
  bodyKnown_ = true;
  if (!geometry.shape) return;

  sim::Body* const body = body_ ? body_->body_.get() : nullptr;
  const Pose place = body ? sim::PoseOn(body_->GetNode(), GetNode()) : GetNode().WorldPose();
  const btTransform mount = sim::ToSim(place) * sim::ToSim(Pose{geometry.offset, geometry.turn});
  if (!proxy_->leaf) {
    proxy_->shape = geometry.shape;
    proxy_->body = body;
    proxy_->mount = mount;
    proxy_->layer = GetNode().GetLayer();
    proxy_->isTrigger = isTrigger;
    proxy_->friction = friction;
    proxy_->bounce = bounce;
    world.Add(*proxy_);
  } else if (body != proxy_->body) {
    world.Reattach(*proxy_, body, mount);
  } else if (mount != proxy_->mount) {
    // A mere change of place on the body keeps the proxy, but a resting body has to wake, as its
    // support may have changed.
    world.Remount(*proxy_, mount);
    if (body) world.Wake(*body);
  }
}

}  // namespace ks::inline engine
