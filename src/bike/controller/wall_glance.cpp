/*
 * Listens to the bike's collisions and turns its Rotator by a share of the remaining angle on each
 * one. Entering and staying in contact go through the same Glance, so the turn builds up while the
 * bike touches the wall. A crash, a bike in the air or a ground contact leaves the heading alone.
 */
#include "bike/controller/wall_glance.h"

#include "bike/controller/bike_controller.h"
#include "engine/physics/collision.h"

namespace ks::bike {

void WallGlance::OnStart() {
  controller_ = GetNode().Get<BikeController>();
  if (!controller_) return;
  controller_->bikeEvents.BikeCollisionEnter.Add(this, &WallGlance::Glance);
  controller_->bikeEvents.BikeCollisionStay.Add(this, &WallGlance::Glance);
}

void WallGlance::Glance(const Collision& collision) {
  const BikeController& bike = *controller_;
  if (bike.InCrash() || !bike.bikeIsGrounded || collision.contacts.empty()) return;
  const Vec3 up = bike.projectedBikeUp;
  const Vec3 normal = collision.contacts.front().normal;
  if (std::abs(Dot(normal, up)) > mostWallSlope) return;

  Node& rotator = *bike.bikeReferences.Rotator;
  const Vec3 away = Normalized(ProjectOnPlane(normal, up));
  const Vec3 heading = Normalized(ProjectOnPlane(rotator.Forward(), up));
  // Degrees into the wall: 0 is along it, 90 head on, negative already leaving. Rounding could
  // push the dot product past 1, where asin fails.
  const float into = std::asin(Clamp(-Dot(heading, away), -1.f, 1.f)) * kRadToDeg;
  if (into + leaveAngle <= 0.f || into > steepestGlance) return;

  // The wall's normal points back at the bike: on its right, the bike turns left.
  const float side = Dot(away, rotator.Right()) < 0.f ? -1.f : 1.f;
  // At 20 degrees in, leaveAngle 3 and a step of 0.02 s, 30% of 23 turns the bike 6.9 degrees.
  const float turn = side * (into + leaveAngle) * Clamp01(turnRate * Time::FixedDelta());
  rotator.RotateWorld(AngleAxis(turn, up));
}

}  // namespace ks::bike
