#include "engine/animation/free_look_camera.h"

namespace ks::inline engine {
namespace {

float YawOf(Vec3 direction) { return Atan2Deg(direction.x, direction.z); }

}  // namespace

void CameraAxis::Advance(float deltaTime) {
  velocity_ = inertia > 0.f ? Lerp(input * speed, velocity_, std::exp(-deltaTime / inertia)) : input * speed;
  value += velocity_ * deltaTime;
  if (input != 0.f) CancelRecentering();

  idleTime_ += deltaTime;
  if (recenters && idleTime_ > recenterWait && deltaTime > 0.f) {
    value = SmoothDamp(value, center, recenterVelocity_, recenterTime, deltaTime);
  }
}

void FreeLookCamera::ForceCameraPosition(Vec3 position, Rotation rotation) {
  GetNode().SetPositionAndRotation(position, rotation);
  ForgetMotion();
  xAxis.Halt();
  yAxis.Halt();
  if (!follow) return;

  const Vec3 arm = position - follow->Position();
  xAxis.value = binding == Binding::FollowWithWorldUp ? 0.f : DeltaAngle(TargetYaw(), YawOf(-arm));

  // The elevation rises from the bottom ring to the top one, so halving finds it.
  const float elevation = Atan2Deg(arm.y, Length(Flat(arm)));
  yAxis.value = 0.5f;
  for (float stride = 0.25f; stride > 1e-4f; stride *= 0.5f) {
    const Orbit orbit = OrbitAt(yAxis.value);
    yAxis.value += Atan2Deg(orbit.height, orbit.radius) < elevation ? stride : -stride;
  }
}

void FreeLookCamera::Compose(CameraState& state, const Step& step) {
  xAxis.Advance(step.deltaTime);
  yAxis.Advance(step.deltaTime);
  xAxis.value = DeltaAngle(0.f, xAxis.value);
  yAxis.value = Clamp01(yAxis.value);
  if (!follow) return;

  const Vec3 pivot = follow->Position() + step.lag;
  const bool towed = binding == Binding::FollowWithWorldUp;
  const Rotation frame = towed ? TowedFrame(pivot, state.position, step) : BoundFrame(step);
  towed_ = towed;

  const Orbit orbit = OrbitAt(yAxis.value);
  state.position = pivot + frame * Vec3(0.f, orbit.height, -orbit.radius);
  // The aim trails as the body does, so a bump moves the subject on the screen and not the horizon.
  state.subject = lookAt ? lookAt->Position() + step.lag : pivot;
  state.rotation = LookRotation(state.subject - state.position);
}

/// The parabola through the three rings.
FreeLookCamera::Orbit FreeLookCamera::OrbitAt(float y) const {
  const Vec3 share{(1.f - y) * (1.f - 2.f * y), 4.f * y * (1.f - y), y * (2.f * y - 1.f)};
  return {Dot(share, {bottom.height, middle.height, top.height}),
          Dot(share, {bottom.radius, middle.radius, top.radius})};
}

float FreeLookCamera::TargetYaw() const {
  return heading == Heading::TargetForward ? YawOf(follow->Forward()) : 0.f;
}

Rotation FreeLookCamera::BoundFrame(const Step& step) {
  const Vec3 forward = follow->Forward();
  const float yaw = TargetYaw();
  const float pitch = binding == Binding::LockToTarget ? Atan2Deg(-forward.y, Length(Flat(forward))) : 0.f;
  if (step.fresh || towed_) {
    yaw_.Reset(yaw);
    pitch_.Reset(pitch);
  }
  return Euler(pitch_.Follow(pitch, pitchDamping, step.deltaTime),
               yaw_.Follow(yaw, yawDamping, step.deltaTime), 0.f) *
         AngleAxis(xAxis.value, kUp);
}

// A towed camera has no "behind": it stays on the side where it is, and a turn of the axis is used up.
Rotation FreeLookCamera::TowedFrame(Vec3 pivot, Vec3 cameraPosition, const Step& step) {
  const float turn = std::exchange(xAxis.value, 0.f);
  // A new shot starts behind the target, found by its flank because that holds however far it pitches.
  if (step.fresh) return AngleAxis(YawOf(follow->Right()) - 90.f, kUp);
  return AngleAxis(towed_ ? YawOf(pivot - cameraPosition) + turn : YawOf(GetNode().Forward()), kUp);
}

}  // namespace ks::inline engine
