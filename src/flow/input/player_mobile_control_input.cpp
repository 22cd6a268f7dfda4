/*
 * Connects the on-screen buttons to the callbacks that PlayerInputController hands over, and shows
 * the layout chosen in the settings. Enabling announces this set to the controller, which answers
 * with ClearAllListener and SetTriggers; disabling withdraws it. Nitro, jump and ragdoll callbacks
 * go to the layouts, while the other buttons are shared and use click listeners.
 */
#include "flow/input/player_mobile_control_input.h"

#include "engine/ui/button.h"
#include "flow/input/player_input_controller.h"

namespace ks::flow {

using device::GameSettings;

// The colours are kept because HeadLightStageChanged overwrites the normal one: a lit lamp shows
// the pressed colour in its place.
void PlayerMobileControlInput::OnWake() {
  if (!headLightButton) return;
  headLightNormalColor_ = headLightButton->normalColor;
  headLightPressedColor_ = headLightButton->pressedColor;
}

void PlayerMobileControlInput::OnEnable() {
  PlayerInputController::SetMobileInput(this);
  GameSettings::OnControllerChanged->Add(this, &PlayerMobileControlInput::OnControllerChanged);
  // Without settings yet, the layout is chosen when the signal first arrives.
  if (GameSettings::Instance) OnControllerChanged(GameSettings::Controller());
}

void PlayerMobileControlInput::OnDisable() {
  PlayerInputController::SetMobileInput(nullptr);
  GameSettings::OnControllerChanged->Remove(this, &PlayerMobileControlInput::OnControllerChanged);
}

// If no layout matches the setting, current keeps its earlier value, and that layout is enabled
// again after the loop has disabled it.
void PlayerMobileControlInput::OnControllerChanged(device::MobileController setting) {
  currentControl = setting;
  for (const Ref<UIMobileController>& layout : UIMobileControllers) {
    if (layout->controller == setting) {
      current = layout;
    } else {
      layout->Disable();
    }
  }
  if (current) current->Enable(*this);
}

void PlayerMobileControlInput::HeadLightStageChanged(bool on) {
  if (headLightButton) headLightButton->normalColor = on ? headLightPressedColor_ : headLightNormalColor_;
}

void PlayerMobileControlInput::ClearAllListener() {
  for (const Ref<Button>& button : {slowMotionButton, teleport, changeCameraButton, turnLightbutton,
                                    headLightButton, buttonResetBike, skipMission, RepairBike, jumpButton}) {
    if (button) button->onClick.Clear();
  }
}

// Each layout gets the callbacks, not just the current one, so changing the layout later needs no
// new hand-out. Layout callbacks are assigned and replace the old ones, whereas click listeners
// add up, so ClearAllListener has to run before this.
void PlayerMobileControlInput::SetTriggers(const Triggers& triggers) {
  for (const Ref<UIMobileController>& layout : UIMobileControllers) {
    if (layout->NOSButton) {
      layout->NOSButton->BoosterActiveTrigger = triggers.nitro;
      layout->NOSButton->RequestByAdsSuccess = triggers.nitroByAds;
    }
    if (layout->jumpButton) layout->jumpButton->triggerAction = triggers.jump;
    if (layout->ragdollButton) layout->ragdollButton->triggerAction = triggers.ragdoll;
  }
  ragdollAction = triggers.ragdoll;

  const auto listen = [](const Ref<Button>& button, const Callback& action) {
    if (button) button->onClick.Add(action);
  };
  listen(slowMotionButton, triggers.slowMotion);
  listen(teleport, triggers.teleport);
  listen(changeCameraButton, triggers.changeCamera);
  listen(turnLightbutton, triggers.turnLight);
  listen(headLightButton, triggers.headLight);
  listen(buttonResetBike, triggers.resetBike);
  listen(skipMission, triggers.skipMission);
  listen(RepairBike, triggers.repairBike);
}

}  // namespace ks::flow
