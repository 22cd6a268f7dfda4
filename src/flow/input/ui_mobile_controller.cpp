/*
 * Steers by tilt, keeping the accelerometer on only between the layout's enabling and disabling.
 */
#include "flow/input/ui_mobile_controller.h"

#include "engine/input/input.h"

namespace ks::flow {

void UIMobileControllerGyro::Enable(PlayerMobileControlInput& holder) {
  UIMobileController::Enable(holder);
  Accelerometer::SetEnabled(true);
}

void UIMobileControllerGyro::Disable() {
  UIMobileController::Disable();
  Accelerometer::SetEnabled(false);
}

float UIMobileControllerGyro::GetHorizontaInput() {
  constexpr float kFollowRate = 50.f;  // A second.
  if (!Accelerometer::IsEnabled()) return 0.f;
  const float tilt = Accelerometer::Acceleration().x;
  const float target = tilt * gyroCurve.Evaluate(std::abs(tilt)) * device::GameSettings::GyroSensitivity();
  // At 50 a second, a frame of 0.01 s closes half the gap to the target; a second call in that
  // frame would move it again.
  return gyroInput = Clamp(Lerp(gyroInput, target, Time::Delta() * kFollowRate), -1.f, 1.f);
}

}  // namespace ks::flow
