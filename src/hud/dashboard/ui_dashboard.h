#pragma once

#include "engine/ui/dropdown.h"
#include "hud/dashboard/gauges.h"

namespace ks::hud {

/// Feeds the gauges from the player's bike, and shows the buttons and the warning that depend on it.
class UIDashboard : public Component {
 public:
  Ref<UISpeedometer> speedometer;
  Ref<UIHPBar> hpBar;
  Ref<Node> repartButton, skipMission;
  Ref<Image> warning;  ///< Optional. It pulses at each loss of health below its threshold.
  Rgba warningColor;
  float hpPercentToShowRepair = 0.5f;
  float hpPercentToShowWarning = 0.3f;

  // For developers: takes the player to the request point of a mode.
  Ref<Node> TestUI;
  Ref<Dropdown> dropdownPoints;  ///< Nothing, JumpCrash, Stunt, Megaramp, Racing, Grab, TimeChallenge.
  Ref<Button> GoLevelPointButton;

 private:
  void OnWake() override;
  void OnEnable() override { UpdateTestUI(); }
  void OnDisable() override { Tween::CancelTarget(this); }
  void OnLateUpdate() override;
  void WarnOfLowHealth(float p);
  void UpdateTestUI();
  void GoLevelPoint();
};

}  // namespace ks::hud
