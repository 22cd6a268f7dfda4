/*
 * Gathers forces and torques into the body's pending pushes. Mass and inertia are divided out on
 * entry, so linearPush and angularPush hold only accelerations, in `rate`, and changes of
 * velocity, in `kick`. The relative, off-centre and explosion variants all come down to AddForce
 * and AddTorque, which ignore kinematic and disabled bodies.
 */
#include "engine/core/assert.h"
#include "engine/physics/internal/body.h"
#include "engine/physics/internal/convert.h"
#include "engine/physics/rigidbody.h"

namespace ks::inline engine {
namespace {

using sim::FromSim;
using sim::ToSim;

bool CountsMass(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Impulse; }

void Add(sim::Body::Push& push, const btVector3& amount, ForceMode mode) {
  // One broken number would spread to everything that the body touches.
  KS_ASSERT(std::isfinite(amount.length2()));
  (mode == ForceMode::Force || mode == ForceMode::Acceleration ? push.rate : push.kick) += amount;
}

}  // namespace

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (body_->kinematic || !IsActiveAndEnabled()) return;
  // With a mass of 2, a Force of 10 adds 5 to the rate and an Impulse of 10 adds 5 to the kick.
  // The lower bound keeps a mass of 0 from dividing by zero.
  Add(body_->linearPush, ToSim(CountsMass(mode) ? force / std::max(mass, sim::kLeastMass) : force), mode);
  Wake();
}

void Rigidbody::AddRelativeForce(Vec3 force, ForceMode mode) { AddForce(GetRotation() * force, mode); }

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  AddForce(force, mode);
  const Vec3 torque = Cross(worldPoint - FromSim(Current().rigid.getCenterOfMassPosition()), force);
  const bool lasts = mode == ForceMode::Force || mode == ForceMode::Acceleration;
  // AddTorque divides by inertia only in the modes that count mass, so the others are first scaled
  // up to a real torque. An Acceleration of 3 at an arm of 2 on a mass of 4 becomes a Force torque
  // of 24.
  AddTorque(CountsMass(mode) ? torque : torque * mass, lasts ? ForceMode::Force : ForceMode::Impulse);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
  if (body_->kinematic || !IsActiveAndEnabled()) return;
  const btVector3 amount = ToSim(torque);
  Add(body_->angularPush, CountsMass(mode) ? Current().rigid.getInvInertiaTensorWorld() * amount : amount,
      mode);
  Wake();
}

void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius, ForceMode mode) {
  const sim::Body& body = Current();
  const Vec3 middle = FromSim(body.rigid.getCenterOfMassPosition());
  // Starting from the centre of mass gives a body without solid colliders a point to be pushed at.
  Vec3 nearest = middle;
  for (const sim::Proxy* proxy : body.proxies) {
    if (proxy->isTrigger) continue;
    const Vec3 point = FromSim(sim::ClosestPoint(proxy->Geometry(), ToSim(center)));
    if (Distance(point, center) < Distance(nearest, center)) nearest = point;
  }
  // At 4 metres from a blast of radius 10 the share is 0.6, so a force of 500 acts as 300.
  const float share = radius > 0.f ? 1.f - Distance(nearest, center) / radius : 1.f;
  if (share <= 0.f) return;
  // From inside the body the blast works on its middle, and from the very middle it lifts it.
  const Vec3 away = Approximately(nearest, center) ? middle - center : nearest - center;
  AddForceAtPosition((Approximately(away, kZero) ? kUp : Normalized(away)) * force * share, nearest, mode);
}

}  // namespace ks::inline engine
