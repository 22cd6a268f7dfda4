/*
 * Ties a wheel's settings and controls to the simulated wheel of the nearest Rigidbody above.
 * CatchUp attaches it and Leave detaches it, while torques and steering live in the wheel itself
 * and so outlast a change of body. Layer, mount and settings are copied on attaching, so later
 * edits wait for the next CatchUp.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/core/time.h"
#include "engine/physics/internal/convert.h"
#include "engine/physics/internal/physics_system.h"
#include "engine/physics/internal/wheel.h"

namespace ks::inline engine {

WheelCollider::WheelCollider(WheelSettings wheelSettings)
    : settings(wheelSettings), wheel_(std::make_unique<sim::Wheel>()) {
  wheel_->owner = this;
}

WheelCollider::~WheelCollider() = default;

void WheelCollider::SetMotorTorque(float torque) {
  wheel_->motorTorque = torque;
  // Zero does not wake the body, so a vehicle given no throttle every frame can still fall asleep.
  if (torque != 0.f && wheel_->body) wheel_->body->owner->Wake();
}

void WheelCollider::SetBrakeTorque(float torque) {
  // Must be worked out before the old torque is overwritten. Going from 400 to 0 wakes the body,
  // from 400 to 200 does not.
  const bool released = torque == 0.f && wheel_->brakeTorque != 0.f;
  if (released && wheel_->body) wheel_->body->owner->Wake();
  wheel_->brakeTorque = torque;
}

float WheelCollider::SteerAngle() const { return wheel_->steer * kRadToDeg; }

void WheelCollider::SetSteerAngle(float degrees) { wheel_->steer = degrees * kDegToRad; }

Pose WheelCollider::WorldPose() const {
  const bool rolling = wheel_->body && wheel_->body->awake;
  // Carries the spin on past the last step: at 20 radians a second, a step of 0.02 s and a blend
  // of 0.5 add 0.2 radians.
  const float spinSinceStep = rolling ? wheel_->spinRate * Time::FixedDelta() * Time::FixedBlend() : 0.f;
  const Pose& hub = GetNode().WorldPose();
  return {hub.position + hub.rotation * kUp * wheel_->lift,
          hub.rotation * Euler((wheel_->spin + spinSinceStep) * kRadToDeg, SteerAngle(), 0.f)};
}

void WheelCollider::CatchUp() {
  // Leaving first keeps a repeated CatchUp from listing the wheel twice.
  Leave();
  const Ref<Rigidbody> body = GetNode().GetInParents<Rigidbody>();
  if (!body || !body->IsActiveAndEnabled()) return;
  wheel_->body = body->body_.get();
  wheel_->mount = sim::ToSim(sim::PoseOn(body->GetNode(), GetNode()));
  wheel_->layer = GetNode().GetLayer();
  wheel_->settings = settings;
  wheel_->body->wheels.push_back(wheel_.get());
  body->Wake();
}

void WheelCollider::Leave() {
  if (!wheel_->body) return;
  std::erase(wheel_->body->wheels, wheel_.get());
  wheel_->body->owner->Wake();
  wheel_->body = nullptr;
  wheel_->grounded = false;
}

}  // namespace ks::inline engine
