#pragma once

#include "engine/animation/virtual_camera.h"

namespace ks::inline engine {

/// One way in which a free-look camera can be turned.
class CameraAxis {
 public:
  float value = 0.f;
  float input = 0.f;       ///< Moves the value at this many times `speed`, until it is set back to 0.
  float speed = 1.f;       ///< Units a second.
  float inertia = 0.12f;   ///< Seconds that the motion takes to follow the input.
  bool recenters = false;  ///< Left alone, the value eases back to `center`.
  float center = 0.f;
  float recenterWait = 1.f;
  float recenterTime = 0.4f;

  /// Starts the wait before recentring anew.
  void CancelRecentering() { idleTime_ = 0.f, recenterVelocity_ = 0.f; }
  void Halt() { velocity_ = 0.f, CancelRecentering(); }
  void Advance(float deltaTime);

 private:
  float velocity_ = 0.f;
  float recenterVelocity_ = 0.f;
  float idleTime_ = 0.f;
};

/// Orbits `follow` on a surface through three rings, and aims at `lookAt`.
class FreeLookCamera : public VirtualCameraBase {
 public:
  struct Orbit {
    float height = 0.f;
    float radius = 0.f;
  };
  /// Which way the camera faces when the horizontal axis is 0.
  enum class Heading { TargetForward, WorldForward };
  enum class Binding {
    LockToTarget,             ///< The rings yaw and pitch with the target.
    LockToTargetWithWorldUp,  ///< They only yaw with it.
    FollowWithWorldUp,        ///< The camera is towed, and ignores how the target tumbles.
  };

  FreeLookCamera() { yAxis.value = yAxis.center = 0.5f; }

  Orbit bottom{0.f, 3.f};
  Orbit middle{1.f, 4.f};
  Orbit top{4.f, 2.f};
  CameraAxis xAxis;  ///< Degrees in (-180, 180]; positive turns the view to the right.
  CameraAxis yAxis;  ///< 0 on the bottom ring, 1 on the top one.
  Heading heading = Heading::TargetForward;
  Binding binding = Binding::LockToTargetWithWorldUp;
  float yawDamping = 0.f;  ///< Seconds.
  float pitchDamping = 0.f;

  /// Sets both axes so that the camera comes as near to this pose as its rings allow.
  void ForceCameraPosition(Vec3 position, Rotation rotation);

 private:
  void Compose(CameraState& state, const Step& step) override;
  Orbit OrbitAt(float y) const;
  float TargetYaw() const;
  Rotation BoundFrame(const Step& step);
  Rotation TowedFrame(Vec3 pivot, Vec3 cameraPosition, const Step& step);

  TrailingAngle yaw_;
  TrailingAngle pitch_;
  bool towed_ = false;
};

}  // namespace ks::inline engine
