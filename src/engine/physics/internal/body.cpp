/*
 * Wraps a Bullet rigid body whose transform sits at the centre of mass, while mounts, joints and
 * targets are given for the body's own frame; Pose and SetPose convert between the two. UpdateMass
 * derives centre and inertia from the solid proxies. In a step, Accelerate turns pushes or a
 * kinematic target into velocities, and Integrate later turns the body and shifts it by its
 * travel.
 */
#include "engine/physics/internal/body.h"

#include <LinearMath/btTransformUtil.h>

#include <algorithm>

#include "engine/physics/physics.h"

namespace ks::inline engine::sim {
namespace {

constexpr float kRestSpeed = 0.12f;  ///< Metres a second.
constexpr float kRestSpin = 0.35f;   ///< Radians a second.
/// A chain of slender limbs converges only if none of them spins much more easily than a ball of this radius.
constexpr float kLeastLinkedRadius = 0.25f;

btVector3 CentreOf(const Proxy& proxy) { return proxy.mount(proxy.shape->Bounds().Centre()); }

/// The average of a quantity over a body's solid colliders, weighted by volume.
template <class Quantity>
btVector3 Average(const Body& body, const btVector3& fallback, const Quantity& quantity) {
  // Triggers carry no weight, and a body without solid volume gets the fallback instead of a
  // division by zero.
  btVector3 sum(0, 0, 0);
  float volume = 0.f;
  for (const Proxy* proxy : body.proxies) {
    if (proxy->isTrigger) continue;
    sum += quantity(*proxy) * proxy->shape->Volume();
    volume += proxy->shape->Volume();
  }
  return volume > 0.f ? sum / volume : fallback;
}

// Gives the diagonal of the inertia for one unit of mass, along the body's axes. The squared rows
// of the mount's rotation carry over the shape's own inertia, then the parallel axis theorem adds
// the distance: an arm of (3, 0, 0) adds (0, 9, 9).
btVector3 UnitInertiaAbout(const btVector3& centre, const Proxy& proxy) {
  const btVector3 own = proxy.shape->UnitInertia();
  const btVector3 arm = CentreOf(proxy) - centre;
  btVector3 inertia(0, 0, 0);
  for (int axis = 0; axis < 3; ++axis) {
    const btVector3& row = proxy.mount.getBasis()[axis];
    inertia[axis] = (row * row).dot(own) + arm.length2() - arm[axis] * arm[axis];
  }
  return inertia;
}

}  // namespace

void Proxy::Follow() {
  // Scenery has no body, so its mount already is its world pose.
  pose = body ? body->Pose() * mount : mount;
  bounds = Geometry().Bounds();
}

btTypedConstraint* Link::ForSolver() {
  // Links are stored in the body's frame, but Bullet measures from the centre of mass. Both frames
  // share their axes, so only the origin moves. Without a second body, onB is a place in the
  // world.
  constraint->getFrameOffsetA() = btTransform(onA.getBasis(), onA.getOrigin() - a->centre);
  constraint->getFrameOffsetB() = b ? btTransform(onB.getBasis(), onB.getOrigin() - b->centre) : onB;
  return constraint.get();
}

bool Link::JoinsDynamicBodies() const { return !a->kinematic && b && !b->kinematic; }

Body::Body() : rigid(1.f, nullptr, nullptr) {
  rigid.setFlags(0);  // No gyroscopic forces: they only shake ragdolls.
}

btTransform Body::Pose() const {
  const btTransform& atCentre = rigid.getWorldTransform();
  // Steps back from the centre of mass to the frame's origin: with centre (0, 1, 0) and no turn,
  // the origin lies 1 below the centre.
  return btTransform(atCentre.getBasis(), atCentre(-centre));
}

void Body::SetPose(const btTransform& pose) {
  rigid.setWorldTransform(btTransform(pose.getBasis(), pose(centre)));
  rigid.updateInertiaTensor();
}

void Body::Shift(const btVector3& offset) { rigid.getWorldTransform().getOrigin() += offset; }

btVector3 Body::VelocityAt(const btVector3& point) const {
  return rigid.getVelocityInLocalPoint(point - rigid.getCenterOfMassPosition());
}

bool Body::IsLinkedTo(const Body* other) const {
  return other &&
         std::ranges::any_of(links, [&](const Link* link) { return link->a == other || link->b == other; });
}

void Body::UpdateMass() {
  if (massIsStale) {
    massIsStale = false;
    // Pose depends on the centre, so it is read before the centre changes and set again
    // afterwards; otherwise the colliders would jump by the difference.
    const btTransform pose = Pose();
    centre = chosenCentre ? *chosenCentre : Average(*this, {0, 0, 0}, CentreOf);
    unitInertia =
        Average(*this, {1, 1, 1}, [&](const Proxy& proxy) { return UnitInertiaAbout(centre, proxy); });
    // The floor is the inertia of a solid ball, 0.4 * 0.25 * 0.25 = 0.025 for one unit of mass,
    // applied to each axis separately.
    if (!links.empty())
      unitInertia.setMax(btVector3(1, 1, 1) * (0.4f * kLeastLinkedRadius * kLeastLinkedRadius));
    SetPose(pose);
  }
  // Bullet takes a mass of 0 as immovable. That suits a kinematic body, while a dynamic one is
  // kept just above it.
  const float solverMass = kinematic ? 0.f : std::max(mass, kLeastMass);
  rigid.setMassProps(solverMass, unitInertia * solverMass);
  rigid.setCollisionFlags(kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
  rigid.updateInertiaTensor();
}

void Body::Accelerate(float dt) {
  btVector3 linear(0, 0, 0);
  btVector3 angular(0, 0, 0);
  if (!kinematic) {
    if (useGravity) linearPush.rate += btVector3(0, -Physics::kGravity, 0);
    linear = (rigid.getLinearVelocity() + linearPush.rate * dt + linearPush.kick) * rigid.getLinearFactor();
    angular =
        (rigid.getAngularVelocity() + angularPush.rate * dt + angularPush.kick) * rigid.getAngularFactor();
    // The clamp stops strong drag from reversing the motion: at a dt of 0.02, a drag of 5 leaves
    // 0.9 of the speed, and 100 leaves 0 rather than -1.
    linear *= std::max(0.f, 1.f - drag * dt);
    angular *= std::max(0.f, 1.f - angularDrag * dt);
    if (angular.length() > maxAngularSpeed) angular *= maxAngularSpeed / angular.length();
  } else if (target) {
    // Gives the velocity that reaches the target in exactly dt, so that contacts see a kinematic
    // body moving. Without a target both velocities stay zero.
    const btTransform centreAtTarget(target->getBasis(), (*target)(centre));
    btTransformUtil::calculateVelocity(rigid.getWorldTransform(), centreAtTarget, dt, linear, angular);
  }
  rigid.setLinearVelocity(linear);
  rigid.setAngularVelocity(angular);
  // Pushes last for one step, and those on a kinematic body are dropped here unused.
  linearPush = angularPush = {};
}

void Body::Integrate(float dt) {
  if (kinematic) {
    reachedTarget = target.has_value();
    // Setting the pose itself avoids integration error. The target is then used up, so the body
    // stands still in the next step unless it gets a new one.
    if (target) SetPose(*target);
    target.reset();
    return;
  }
  if (!rigid.getAngularVelocity().isZero()) {
    btTransform turned;
    // The linear velocity is passed as zero because the way covered is applied below from travel.
    btTransformUtil::integrateTransform(rigid.getWorldTransform(), {0, 0, 0}, rigid.getAngularVelocity(), dt,
                                        turned);
    rigid.setWorldTransform(turned);
    rigid.updateInertiaTensor();
  }
  Shift(travel);
}

bool Body::IsAlmostStill() const {
  // A kinematic body must have stopped completely, as even a slow one still carries what touches
  // it.
  if (kinematic) return rigid.getLinearVelocity().isZero() && rigid.getAngularVelocity().isZero();
  return rigid.getLinearVelocity().length2() < kRestSpeed * kRestSpeed &&
         rigid.getAngularVelocity().length2() < kRestSpin * kRestSpin;
}

void Body::Halt() {
  rigid.setLinearVelocity({0, 0, 0});
  rigid.setAngularVelocity({0, 0, 0});
  linearPush = angularPush = {};
}

}  // namespace ks::inline engine::sim
