/*
 * Turns joint components into constraints between simulated bodies. OnWake records the rest poses;
 * CatchUp takes the old link out, builds a new constraint from those poses and lets the subclass
 * open the directions it leaves free. If either body is inactive, the joint stays released.
 */
#include "engine/physics/joints.h"

#include "engine/physics/internal/convert.h"
#include "engine/physics/internal/physics_system.h"

namespace ks::inline engine {
namespace {

using sim::ToSim;

/// The constraint numbers its three slides first, then its three turns.
constexpr int kFirstTurn = 3;

}  // namespace

Joint::Joint() : link_(std::make_unique<sim::Link>()) { link_->owner = this; }

Joint::~Joint() = default;

void Joint::OnWake() {
  ownRest_ = GetNode().WorldPose();
  restBody_ = connectedBody;
  connectedRest_ = connectedBody ? connectedBody->GetNode().WorldPose() : Pose();
}

void Joint::CatchUp() {
  Release();
  // Another partner needs a new rest pose, taken from where both stand now.
  if (restBody_ != connectedBody) OnWake();
  const Ref<Rigidbody> own = GetNode().Get<Rigidbody>();
  if (!own || !own->IsActiveAndEnabled() || (connectedBody && !connectedBody->IsActiveAndEnabled())) return;
  own->CatchUp();
  if (connectedBody) connectedBody->CatchUp();

  sim::World& world = PhysicsSystem::Get().World();
  link_->a = own->body_.get();
  link_->b = connectedBody ? connectedBody->body_.get() : nullptr;
  // Must not come out as zero, so CrossAxis may not be parallel to `axis`.
  const Vec3 across = ProjectOnPlane(CrossAxis(), axis);
  link_->onA = ToSim(Pose{anchor * ownRest_.scale, LookRotation(across, Cross(across, axis))});
  // Both frames coincide in the rest pose, so limits count from there even if the bodies have
  // moved since.
  link_->onB = ToSim(connectedRest_).inverseTimes(ToSim(ownRest_) * link_->onA);
  link_->constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
      link_->a->rigid, link_->b ? link_->b->rigid : world.Ground(), link_->onA, link_->onB);
  // Bullet leaves turns free by default but locks slides, so the turns are locked here before
  // SetLimits.
  link_->constraint->setAngularLowerLimit({0, 0, 0});
  link_->constraint->setAngularUpperLimit({0, 0, 0});
  SetLimits(*link_->constraint, own->mass);
  world.Add(*link_);
}

void Joint::Release() {
  if (link_->constraint) PhysicsSystem::Get().World().Remove(*link_);
}

void RagdollJoint::SetLimits(btGeneric6DofSpring2Constraint& constraint, float mass) const {
  constexpr float kAnchorCorrection = 0.6f;  // Share of a gap in the joint that one step closes.
  int turn = kFirstTurn;
  for (const JointRange& range : {bend, swing, twist}) {
    // Indices 0 to 2 are the slides: this stiffens the anchor, not the angular limits.
    constraint.setParam(BT_CONSTRAINT_STOP_ERP, kAnchorCorrection, turn - kFirstTurn);
    constraint.setLimit(turn, range.min * kDegToRad, range.max * kDegToRad);
    // A weak motor that wants to stand still is friction.
    constraint.enableMotor(turn, stiffness > 0.f && range.min < range.max);
    constraint.setMaxMotorForce(turn, stiffness * mass);
    ++turn;
  }
}

// Picks a direction at least 30 degrees away from the axis: forward for (1, 0, 0), up for (0, 0,
// 1).
Vec3 SliderJoint::CrossAxis() const { return std::abs(Normalized(axis).z) < 0.5f ? kForward : kUp; }

void SliderJoint::SetLimits(btGeneric6DofSpring2Constraint& constraint, float) const {
  // The constraint measures the anchor from the slider, the other way round.
  constraint.setLimit(0, -travel.max, -travel.min);
}

}  // namespace ks::inline engine
