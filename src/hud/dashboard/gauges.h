#pragma once

#include "device/game_settings.h"
#include "engine/core/color.h"
#include "engine/engine.h"
#include "engine/ui/fwd.h"

namespace ks::bike {
class VehicleStatsComponent;
}

namespace ks::hud {

/// Speed, gear and revolutions. A label is written only when its value changes.
class UISpeedometer : public Component {
 public:
  static constexpr float KPHMult = 3.6f;
  static constexpr float MPHMult = 2.236936330795288f;

  Ref<Text> textMeasurement, textSpeed, textGear, textRPM;
  Ref<Image> engineRPMBar;
  float RPMFillFrom = 0.f;
  float RPMFillTo = 1.f;

  void DoUpdate(const bike::VehicleStatsComponent& stats);

 private:
  void OnStart() override;
  void SetMeasurement(device::GameSettings::MeasurementSystem system);

  float measurementScale_ = KPHMult;
  int currentGear_ = -10;
  int currentSpeed_ = -10;
  float currentRPMPer1000_ = 0.f;
};

/// Flashes red at every change of health, and then takes the gradient's colour.
class UIHPBar : public Component {
 public:
  static constexpr float kFlashTime = 0.125f;  ///< Seconds to red.
  static constexpr float kSettleTime = 0.5f;   ///< Then to the colour of the health.

  Ref<Image> hpBarImage;
  Gradient hpGradienColor;
  float minFill = 0.f;
  float maxFill = 1.f;
  std::vector<Ref<Graphic>> changeColorImages;  ///< These copy the bar's colour.
  Signal<float> OnUpdated;                      ///< With the new share of health.

  void DoUpdate(const bike::VehicleStatsComponent& stats);

 private:
  void OnEnable() override { lastPercent_ = -1.f; }
  Tween TurnTo(Rgba color, float duration);

  float lastPercent_ = -1.f;
};

/// Fills while the player waits in a zone. Without a bar the static operations do nothing.
class UIProcessBar : public Component {
 public:
  static inline Global<Ref<UIProcessBar>> instance;

  Ref<Image> imageFiller;
  Ref<Text> titleText;  ///< Optional.
  float Value = 0.f;

  static void Show(std::string_view title);
  static void Update(float p);
  static void Hide();

 private:
  void OnWake() override;
};

/// Writes a slider's value as a share of its maximum.
class UISliderPercent : public Component {
 public:
  Ref<Slider> slider;
  Ref<Text> valueText;
  std::string percentStr = "%";

 private:
  void OnWake() override;
  void OnEnable() override;
  void ShowValue(float value);
};

}  // namespace ks::hud
