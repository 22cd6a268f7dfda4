/*
 * Lets the player choose touch or gyro steering, set its sensitivity and go back to the garage.
 * OnWake wires the widgets to the stored settings, and OnEnable fills them from those settings
 * each time the popup appears.
 */
#include "hud/popups/popup_settings.h"

#include "device/game_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "foundation/state/game_state_manager.h"
#include "hud/run_seam.h"
#include "hud/set_shown.h"
#include "widgets/popup_message.h"

namespace ks::hud {
namespace {

using device::GameSettings;
using device::MobileController;

void BindScheme(Toggle& toggle, Ref<Slider> slider, MobileController scheme) {
  toggle.onValueChanged.Add([slider, scheme](bool isOn) {
    // Only the toggle turned on stores its scheme; the one turned off just hides its slider.
    if (isOn) GameSettings::SetController(scheme);
    SetShown(slider, isOn);
  });
}

void AskToLeave() {
  const auto leave = [] {
    (*RunSeam::Save)();
    foundation::GameStateManager::Main();
  };
  widgets::PopupMessage::Show("BACK TO GARAGE", "DO YOU WANT BACK TO GARAGE?", "OK", leave, "CANCEL");
}

}  // namespace

void PopupSettings::OnWake() {
  SlowingPopup::OnWake();
  BindScheme(*toggleTouch, sliderTouch, MobileController::TouchScreen);
  BindScheme(*toggleGyro, sliderGyro, MobileController::Gyro);
  // Sliders hold the setting times a scale, which must not be zero: at a scale of 10, position 5
  // stores 0.5.
  sliderTouch->onValueChanged.Add(
      this, [this](float value) { GameSettings::SetButtonSensitivity(value / sliderTouchScale); });
  sliderGyro->onValueChanged.Add(
      this, [this](float value) { GameSettings::SetGyroSensitivity(value / sliderGyroScale); });
  garage->onClick.Add(AskToLeave);
}

void PopupSettings::OnEnable() {
  if (!GameSettings::Instance) return;
  // Read once, so a handler run by the first SetOn cannot alter the second comparison.
  const MobileController scheme = GameSettings::Controller();
  toggleTouch->SetOn(scheme == MobileController::TouchScreen);
  toggleGyro->SetOn(scheme == MobileController::Gyro);
  sliderTouch->SetValue(sliderTouchScale * GameSettings::ButtonSensitivity());
  sliderGyro->SetValue(sliderGyroScale * GameSettings::GyroSensitivity());
  // Set directly, as a toggle that was already in the right position may not have run its handler.
  SetShown(sliderTouch, toggleTouch->IsOn());
  SetShown(sliderGyro, toggleGyro->IsOn());
}

}  // namespace ks::hud
