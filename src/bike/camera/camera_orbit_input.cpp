/*
 * While pressed, turns drag steps into a speed that is shared and sent on as it decays towards
 * zero; a release clears it once.
 */
#include "bike/camera/camera_orbit_input.h"

namespace ks::bike {

void CameraOrbitInput::OnUpdate() {
  if (isPress) {
    isResetInput_ = false;
    // The exchange empties `delta`, so no step counts twice.
    currentSpeed_ += std::exchange(delta, {}) / maxDelta * speed;
    if (currentSpeed_ != Vec2()) {
      CameraInput::Orbit = currentSpeed_;
      OrbitUpdate(currentSpeed_);
    }
    currentSpeed_ = Lerp(currentSpeed_, Vec2(), Time::Delta() * speed * 5.f);
  } else if (!isResetInput_) {
    CameraInput::Orbit = currentSpeed_ = {};
    isResetInput_ = true;
  }
}

}  // namespace ks::bike
