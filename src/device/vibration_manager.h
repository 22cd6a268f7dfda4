#pragma once

#include "engine/engine.h"
#include "engine/ui/fwd.h"

namespace ks::device {

/// Haptic feedback, and the player's switch for it.
class VibrationManager : public Component {
 public:
  static inline Global<Ref<VibrationManager>> instance;

  Ref<Toggle> vibrationsToggle;  ///< Optional. CheckIsOn binds it.

  /// 1 for on, 0 for off.
  static int IsOn();
  static void SetIsOn(int value);
  /// An impact: 1 light, 2 medium, 3 heavy. Obeys the switch, and plays at most ten a second.
  static void Vibrate(int power);

  /// Switching on plays a sample.
  void OnToggleChanged(bool isOn);
  /// Binds the instance's toggle to the switch.
  static void CheckIsOn();

  // These play at once, whatever the switch says.
  static void TriggerSelection();
  static void TriggerSuccess();
  static void TriggerWarning();
  static void TriggerFailure();
  static void TriggerLightImpact();
  static void TriggerMediumImpact();
  static void TriggerHeavyImpact();
  static void TriggerVibrate() { TriggerSuccess(); }
  static void TriggerDefault();

 private:
  void OnWake() override { instance = this; }
  void OnEnable() override;
  void OnStart() override;
};

}  // namespace ks::device
