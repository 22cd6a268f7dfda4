/*
 * Keeps a scene node and its simulated body in step, in both directions. A change to the node
 * queues CatchUp, which places the body in the world the first time and afterwards lets FollowNode
 * carry over what others did to the node. The other way, Show and ShowPose write the simulated
 * pose to the node and record it in shown_ and shownLocal_, against which the next change is
 * measured. Until placed_ is set the node alone holds the pose, so the pose setters write there.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/internal/convert.h"
#include "engine/physics/internal/physics_system.h"
#include "engine/physics/internal/wheel.h"
#include "engine/physics/joints.h"
#include "engine/physics/wheel_collider.h"

namespace ks::inline engine {
namespace {

using sim::FromSim;
using sim::ToSim;

/// How far rounding may move a node that keeps its world pose under a new parent, in metres and degrees.
constexpr float kRoundingDistance = 0.005f;
constexpr float kRoundingAngle = 0.2f;

sim::World& TheWorld() { return PhysicsSystem::Get().World(); }

// A frozen axis gets factor 0: freezing x alone gives (0, 1, 1).
btVector3 FreeAxes(Axes frozen) { return {frozen.x ? 0.f : 1.f, frozen.y ? 0.f : 1.f, frozen.z ? 0.f : 1.f}; }

}  // namespace

Rigidbody::Rigidbody(float kilograms) : mass(kilograms), body_(std::make_unique<sim::Body>()) {
  body_->owner = this;
}

// Defined here because the header only declares sim::Body, and unique_ptr needs the whole type to
// delete it.
Rigidbody::~Rigidbody() = default;

bool Rigidbody::IsKinematic() const { return body_->kinematic; }

void Rigidbody::SetKinematic(bool kinematic) {
  // Without this, repeating the current setting would halt the body and drop a move that is still
  // pending.
  if (kinematic == body_->kinematic) return;
  body_->kinematic = kinematic;
  body_->Halt();
  body_->target.reset();
  for (const sim::Proxy* proxy : body_->proxies) proxy->owner->Rebind();
  Wake();
}

bool Rigidbody::UsesGravity() const { return body_->useGravity; }

void Rigidbody::SetUseGravity(bool useGravity) {
  body_->useGravity = useGravity;
  Wake();
}

bool Rigidbody::DetectsCollisions() const { return body_->solid; }

void Rigidbody::SetDetectCollisions(bool detect) {
  if (detect == body_->solid) return;
  body_->solid = detect;
  for (const sim::Proxy* proxy : body_->proxies) TheWorld().Disturb(*proxy);
  Wake();
}

void Rigidbody::SetCenterOfMass(Vec3 local) {
  // The reset has to come first, as it clears chosenCentre. It also marks the mass as stale and
  // wakes the body.
  ResetCenterOfMass();
  body_->chosenCentre = ToSim(local);
}

void Rigidbody::ResetCenterOfMass() {
  body_->chosenCentre.reset();
  body_->massIsStale = true;
  Wake();
}

Vec3 Rigidbody::Position() {
  // Called for its effect alone: a node moved since the last step must reach the body before its
  // pose is read.
  PhysicsSystem::Get().CurrentWorld();
  return SimulatedPose().position;
}

Rotation Rigidbody::GetRotation() {
  PhysicsSystem::Get().CurrentWorld();
  return SimulatedPose().rotation;
}

void Rigidbody::SetPosition(Vec3 position) { Place({position, GetRotation()}); }

void Rigidbody::SetRotation(Rotation rotation) { Place({Position(), Normalized(rotation)}); }

void Rigidbody::MovePosition(Vec3 position) {
  // Starting from a pending target keeps the rotation already asked for when only the position is
  // replaced.
  btTransform pose = Current().target.value_or(body_->Pose());
  pose.setOrigin(ToSim(position));
  MoveTo(FromSim(pose));
}

Vec3 Rigidbody::Velocity() const { return FromSim(body_->rigid.getLinearVelocity()); }

void Rigidbody::SetVelocity(Vec3 velocity) {
  if (body_->kinematic) return;
  body_->rigid.setLinearVelocity(ToSim(velocity));
  Wake();
}

Vec3 Rigidbody::AngularVelocity() const { return FromSim(body_->rigid.getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
  if (body_->kinematic) return;
  body_->rigid.setAngularVelocity(ToSim(velocity));
  Wake();
}

Vec3 Rigidbody::PointVelocity(Vec3 worldPoint) { return FromSim(Current().VelocityAt(ToSim(worldPoint))); }

bool Rigidbody::IsSleeping() const { return placed_ && !body_->awake; }

// Parts below may have looked for a body while this one was disabled; a wheel, for one, then stays
// detached. Colliders are rebound and all physics parts queued so that they look again.
void Rigidbody::OnEnable() {
  GetNode().Visit(Search::ActiveOnly, [](const Node& node) {
    for (const auto& component : node.Components()) {
      if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->Rebind();
      if (auto* part = dynamic_cast<PhysicsComponent*>(component.get())) part->MarkChanged();
    }
    return true;
  });
}

// Each loop relies on its call taking the last entry off the list, as WheelCollider::Leave does.
// Everything is detached before the body leaves the world, and colliders are rebound so that they
// can go on without it. Clearing placed_ makes the next CatchUp start afresh from the node's pose.
void Rigidbody::OnDisable() {
  while (!body_->links.empty()) body_->links.back()->owner->Release();
  while (!body_->wheels.empty()) body_->wheels.back()->owner->Leave();
  while (!body_->proxies.empty()) {
    Collider& collider = *body_->proxies.back()->owner;
    collider.Leave();
    collider.Rebind();
  }
  TheWorld().Remove(*body_);
  body_->Halt();
  body_->target.reset();
  placed_ = false;
}

void Rigidbody::OnMoved() { MarkChanged(); }

void Rigidbody::OnParentChanged() {
  if (!placed_) return;
  FindCarrier();
  // The new local pose is not a request to be somewhere else.
  const Node& node = GetNode();
  // Both poses are recorded anew only for a shift that rounding explains, such as 1 mm. After a
  // shift of 1 cm shown_ stays as it was, so FollowNode still sees a move and teleports the body.
  if (Distance(node.Position(), shown_.position) < kRoundingDistance &&
      Angle(node.GetRotation(), shown_.rotation) < kRoundingAngle) {
    shown_ = node.WorldPose();
    shownLocal_ = node.LocalPose();
  }
}

void Rigidbody::CatchUp() {
  if (placed_) return FollowNode();
  placed_ = true;
  FindCarrier();
  // Starting both poses at the same place keeps the first blend from sweeping in from a default
  // pose.
  beforeStep_ = shown_ = GetNode().WorldPose();
  shownLocal_ = GetNode().LocalPose();
  TheWorld().Teleport(*body_, ToSim(shown_));
}

void Rigidbody::FollowNode() {
  const Pose now = GetNode().WorldPose();
  const Pose local = GetNode().LocalPose();
  if (now.position == shown_.position && now.rotation == shown_.rotation) return;

  // What a parent did carries the body along, blend and all; what was written to the node itself is taken as
  // it is.
  const Rotation turn = now.rotation * Inverse(shown_.rotation);
  // Say the body went from x = 9 to 11 and the node shows 10. If a parent shifts the node to 15,
  // the two become 14 and 16 and the blend goes on. If the node's own position was written, both
  // become 15. Position and rotation are judged separately.
  const auto follow = [&](const Pose& pose) {
    return Pose{local.position != shownLocal_.position ? now.position
                                                       : now.position + (pose.position - shown_.position),
                local.rotation != shownLocal_.rotation ? now.rotation : Normalized(turn * pose.rotation)};
  };
  beforeStep_ = follow(beforeStep_);
  TheWorld().Teleport(*body_, ToSim(follow(SimulatedPose())));
  // Updated last, because both uses of follow measure from the old shown pose.
  shown_ = now;
  shownLocal_ = local;
}

void Rigidbody::Wake() {
  if (placed_) TheWorld().Wake(*body_);
}

// The settings are public fields that nothing watches, so they are copied on each call, and before
// UpdateMass so that it works with the present mass. An unplaced body borrows the node's pose,
// which makes world points come out right before its first step.
sim::Body& Rigidbody::Current() {
  PhysicsSystem::Get().CurrentWorld();
  if (!placed_) body_->SetPose(ToSim(GetNode().WorldPose()));
  CopySettings();
  body_->UpdateMass();
  return *body_;
}

void Rigidbody::CopySettings() {
  body_->mass = mass;
  body_->drag = drag;
  body_->angularDrag = angularDrag;
  body_->maxAngularSpeed = maxAngularSpeed;
  body_->rigid.setLinearFactor(FreeAxes(freezePosition));
  body_->rigid.setAngularFactor(FreeAxes(freezeRotation));
}

void Rigidbody::Place(const Pose& pose) {
  if (!placed_) return GetNode().SetPositionAndRotation(pose.position, pose.rotation);
  // A target left over from MovePosition would pull a kinematic body away again in the next step.
  body_->target.reset();
  TheWorld().Teleport(*body_, ToSim(pose));
  beforeStep_ = pose;
  ShowPose(pose);
}

void Rigidbody::MoveTo(const Pose& pose) {
  if (!placed_) return Place(pose);
  // Leaves beforeStep_ alone, unlike Place, so an interpolated node glides to the new pose.
  if (!body_->kinematic) return TheWorld().Teleport(*body_, ToSim(pose));
  body_->target = ToSim(pose);
  Wake();
}

Pose Rigidbody::SimulatedPose() const { return placed_ ? FromSim(body_->Pose()) : GetNode().WorldPose(); }

void Rigidbody::FindCarrier() {
  // The search begins at the parent so that a body cannot find itself. A body with two others
  // above it gets depth 2, one with none gets 0.
  const auto bodyAbove = [](const Rigidbody& body) {
    const Ref<Node> parent = body.GetNode().Parent();
    return parent ? parent->GetInParents<Rigidbody>() : nullptr;
  };
  carrier_ = bodyAbove(*this);
  depth_ = 0;
  for (Ref<Rigidbody> above = carrier_; above; above = bodyAbove(*above)) ++depth_;
}

bool Rigidbody::RideCarrier() {
  if (body_->kinematic || !carrier_ || !carrier_->body_->target) return false;
  const sim::Body& carrier = *carrier_->body_;
  // Keeps the body's place relative to the carrier: with the carrier at x = 10, its target at 13
  // and this body at 12, the body goes to 15. The carrier must not have moved yet, or the offset
  // would be wrong.
  btTransform pose = *carrier.target * carrier.Pose().inverseTimes(body_->Pose());
  pose.setRotation(pose.getRotation().normalized());
  TheWorld().Teleport(*body_, pose);
  return true;
}

// With 2 before the step and 4 after it, a blend of 0.25 shows 2.5.
void Rigidbody::Show(float blend) {
  const Pose now = SimulatedPose();
  if (blend >= 1.f) return ShowPose(now);
  ShowPose(
      {Lerp(beforeStep_.position, now.position, blend), Lerp(beforeStep_.rotation, now.rotation, blend)});
}

void Rigidbody::ShowPose(const Pose& pose) {
  GetNode().SetPositionAndRotation(pose.position, pose.rotation);
  // Read back rather than copied from `pose`, since passing through the parent may round it and
  // FollowNode compares exactly.
  shown_ = GetNode().WorldPose();
  shownLocal_ = GetNode().LocalPose();
}

}  // namespace ks::inline engine
