/*
 * Decides from the bike's motion when a stunt pose applies. Both conditions first give way to a
 * passenger whom the record does not support. The jump also keeps a running air time between
 * calls.
 */
#include "bike/rider/bike_animation_datas.h"

#include "bike/controller/bike_controller.h"
#include "bike/crash/ragdoll_activator.h"
#include "engine/physics/physics.h"

namespace ks::bike {

bool BikeAnimationDatas::IsBlockedByPassenger(const BikeController& bikeController) const {
  const Ref<RagdollActivator>& riders = bikeController.bikeReferences.ragdollActivator;
  return !supportTwoPerson && riders && riders->IsFriendActive();
}

bool OnAirAnimationData::DoAnimationCondition(BikeController& bike) {
  constexpr float kToKmh = 3.6f;
  if (IsBlockedByPassenger(bike)) return false;
  // Either wheel touching the ground resets the count, so only unbroken time in the air adds up.
  airTime = bike.frontWheelIsGrounded || bike.rearWheelIsGrounded ? 0.f : airTime + Time::Delta();

  const bool fast = bike.speedKmh >= minimumSpeed && bike.localBikeVelocity.z * kToKmh > minimuForwardSpeed;
  if (!fast || airTime < minimumAirTime) return false;
  // At 30 m/s and a prediction of 1 s, the ray reaches 30 m along the present velocity. A hit on
  // the ground layer means a landing is near, and the pose ends.
  const float reach = Length(bike.bikeVelocity) * predictLandingTime;
  return !Physics::Raycast(bike.GetNode().Position(), bike.bikeVelocity, reach, groundLayer);
}

bool WheelieAnimationData::DoAnimationCondition(BikeController& bike) {
  if (IsBlockedByPassenger(bike)) return false;
  // The angle is taken as the shortest turn from 0, so a reading of 330 counts as 30 degrees.
  return bike.isDoingWheelie && std::abs(DeltaAngle(0.f, bike.wheelAnimationAngle)) >= startWheelieAngle;
}

}  // namespace ks::bike
