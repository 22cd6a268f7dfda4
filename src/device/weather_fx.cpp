/*
 * Shows one weather effect, picked at random on start, and keeps this node at the main camera's
 * position and rotation.
 */
#include "device/weather_fx.h"

#include "engine/render/camera.h"

namespace ks::device {

void WeatherFX::Set(int index) {
  const int count = static_cast<int>(effects.size());
  for (int i = 0; i < count; ++i) {
    // The index wraps: 5 with 3 effects shows number 2. With no effects the loop never reaches the
    // modulo.
    if (effects[i]) effects[i]->SetActive(i == index % count);
  }
}

void WeatherFX::OnStart() {
  if (Camera::Main()) camera_ = Camera::Main()->GetNode();
  if (!effects.empty()) Set(Random().Range(0, static_cast<int>(effects.size())));
}

void WeatherFX::OnPhase() {
  if (camera_) GetNode().SetPositionAndRotation(camera_->Position(), camera_->GetRotation());
}

}  // namespace ks::device
