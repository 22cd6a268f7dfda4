#pragma once

#include "device/game_settings.h"
#include "flow/input/ui_controller_button.h"
#include "hud/boosters/ui_booster_button.h"

namespace ks::flow {

class PlayerMobileControlInput;

/// One layout of the on-screen controls. Any button may be left out.
class UIMobileController : public Component {
 public:
  /// The setting that it serves.
  device::MobileController controller = device::MobileController::TouchScreen;
  Ref<UIControllerButton> gasButton, reverseButton;
  Ref<UIControllerButton> leftButton, rightButton;
  Ref<UIControllerButton> driftButton, wheelieButton, stoppieButton;
  Ref<UIControllerButton> jumpButton, ragdollButton;
  Ref<hud::UIBoosterButton> NOSButton;

  static float InputOf(const Ref<UIControllerButton>& button) { return button ? button->input : 0.f; }

  virtual void Enable(PlayerMobileControlInput& /*holder*/) { GetNode().SetActive(true); }
  virtual void Disable() { GetNode().SetActive(false); }
  /// From -1 to 1. Ask once a frame.
  virtual float GetHorizontaInput() { return InputOf(rightButton) - InputOf(leftButton); }
};

/// Steers by tilting the phone.
class UIMobileControllerGyro : public UIMobileController {
 public:
  Curve gyroCurve;  ///< Scales the tilt, by its size in g.
  float gyroInput = 0.f;

  void Enable(PlayerMobileControlInput& holder) override;
  void Disable() override;
  float GetHorizontaInput() override;
};

}  // namespace ks::flow
