/*
 * Turns a finger's hover into a value from 0 to 1: pointer events change only the pressed flag and
 * the image's alpha, and the frame update derives the value.
 */
#include "flow/input/ui_controller_button.h"

#include "device/game_settings.h"
#include "engine/ui/image.h"

namespace ks::flow {

void UIControllerButton::OnUpdate() {
  using device::GameSettings;
  if (skipGravity) {
    input = pressing ? 1.f : 0.f;
  } else {
    // At a sensitivity of 4, a hold fills the value in 0.25 s.
    const float rate = pressing ? GameSettings::ButtonSensitivity() : -GameSettings::ButtonGravity();
    input = Clamp01(input + Time::Delta() * rate);
  }
}

void UIControllerButton::OnPointerEnter(const PointerData&) {
  SetPressing(true);
  if (triggerAction) triggerAction();
}

void UIControllerButton::SetPressing(bool value) {
  pressing = value;
  if (image) image->SetAlpha(value ? alphaOnActive : alphaOnNormal);
}

void UIControllerButton::Reset() {
  SetPressing(false);
  input = 0.f;
}

}  // namespace ks::flow
