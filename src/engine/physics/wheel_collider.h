#pragma once

#include <memory>

#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_settings.h"

namespace ks::inline engine {

namespace sim {
struct Wheel;
}

/// A sprung wheel for the Rigidbody above it. Its node is the hub when the vehicle stands at rest, and must
/// not be the node that shows the wheel. It rolls on what its layer meets, raises no collisions, and rays
/// miss it.
class WheelCollider final : public PhysicsComponent {
 public:
  explicit WheelCollider(WheelSettings wheelSettings = {});
  ~WheelCollider() override;

  WheelSettings settings;  ///< Read when it is enabled.

  void SetMotorTorque(float torque);
  void SetBrakeTorque(float torque);
  /// Degrees; positive turns right.
  float SteerAngle() const;
  void SetSteerAngle(float degrees);

  /// Where the wheel is to be drawn: sprung, steered and spun.
  Pose WorldPose() const;

 private:
  friend class Rigidbody;

  void OnEnable() override { MarkChanged(); }
  void OnDisable() override { Leave(); }
  void CatchUp() override;
  void Leave();

  std::unique_ptr<sim::Wheel> wheel_;
};

}  // namespace ks::inline engine
