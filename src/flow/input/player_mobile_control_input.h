#pragma once

#include "flow/input/ui_mobile_controller.h"

namespace ks::flow {

/// The on-screen controls: a layout for each way of steering, and the extra buttons, which are all optional.
/// The player's input reads them while this is enabled.
class PlayerMobileControlInput : public Component {
 public:
  /// What each control does.
  struct Triggers {
    Callback nitro;
    std::function<void(int charges)> nitroByAds;
    Callback slowMotion, teleport, changeCamera, turnLight, headLight, resetBike, skipMission, repairBike;
    Callback jump, ragdoll;
  };

  std::vector<Ref<UIMobileController>> UIMobileControllers;
  Ref<Button> slowMotionButton, teleport, changeCameraButton, turnLightbutton, headLightButton;
  Ref<Button> buttonResetBike, skipMission, RepairBike, jumpButton;

  device::MobileController currentControl = device::MobileController::TouchScreen;
  Ref<UIMobileController> current;
  Callback ragdollAction;

  void OnControllerChanged(device::MobileController setting);
  void HeadLightStageChanged(bool on);
  /// Of the extra buttons. What content has bound to them stays.
  void ClearAllListener();
  void SetTriggers(const Triggers& triggers);

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  Rgba headLightNormalColor_;
  Rgba headLightPressedColor_;
};

}  // namespace ks::flow
