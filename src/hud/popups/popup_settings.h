#pragma once

#include "engine/ui/fwd.h"
#include "hud/popups/slowing_popup.h"

namespace ks::hud {

/// Chooses the way of steering and its sensitivity, and leads back to the garage.
class PopupSettings : public SlowingPopup {
 public:
  Ref<Toggle> toggleTouch, toggleGyro;
  Ref<Slider> sliderTouch, sliderGyro;
  Ref<Button> garage;
  // A slider's value is its sensitivity times this.
  float sliderTouchScale = 5.f;
  float sliderGyroScale = 5.f;

 private:
  void OnWake() override;
  void OnEnable() override;
};

}  // namespace ks::hud
