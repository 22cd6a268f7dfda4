/*
 * Draws the riding gauges from values handed in by others. The speedometer and the health bar are
 * driven by calls to `DoUpdate` with the bike's statistics, and compare with the last value so
 * that unchanged labels and tweens are left alone. The process bar follows the notification
 * signals through one shared `instance`, and the percent label follows its slider.
 */
#include "hud/dashboard/gauges.h"

#include "bike/character/vehicle_stats_component.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tween.h"
#include "hud/set_shown.h"
#include "world/seams/notification_seam.h"

namespace ks::hud {

namespace {

constexpr char kNeutralGear[] = "N";
constexpr char kRearGear[] = "R";

}  // namespace

using MeasurementSystem = device::GameSettings::MeasurementSystem;

void UISpeedometer::OnStart() {
  SetMeasurement(MeasurementSystem::KMH);
  device::GameSettings::OnMeasurementChanged->Add(this, &UISpeedometer::SetMeasurement);
}

void UISpeedometer::SetMeasurement(MeasurementSystem system) {
  const bool inMiles = system == MeasurementSystem::MPH;
  measurementScale_ = inMiles ? MPHMult : KPHMult;
  textMeasurement->SetText(inMiles ? "MPH" : "KMH");
}

void UISpeedometer::DoUpdate(const bike::VehicleStatsComponent& stats) {
  // The cast cuts the fraction: 20.5 at a scale of 1 is 73.8 in KMH and shows 73, or 45.86 in MPH
  // and shows 45.
  const auto speed = static_cast<int>(stats.velocityMagnitude * stats.scaleSpeed * measurementScale_);
  if (std::exchange(currentSpeed_, speed) != speed) textSpeed->SetText(ToText(speed));
  if (std::exchange(currentGear_, stats.gear) != stats.gear)
    textGear->SetText(stats.gear < 0 ? kRearGear : stats.gear == 0 ? kNeutralGear : ToText(stats.gear));

  const float revs = stats.engineMaxRPM > 0.f ? stats.engineRPM / stats.engineMaxRPM : 0.f;
  engineRPMBar->fillAmount = Lerp(RPMFillFrom, RPMFillTo, Clamp01(revs));
  const float thousands = std::trunc(stats.engineRPM / 1000.f);
  if (std::exchange(currentRPMPer1000_, thousands) != thousands) textRPM->SetText(ToText(thousands));
}

void UIHPBar::DoUpdate(const bike::VehicleStatsComponent& stats) {
  // A bike without a maximum counts as full, which also avoids a division by zero.
  const float fraction = stats.maxHP > 0.f ? stats.HpPercent() : 1.f;
  // The -1 set on enabling matches no share from 0 to 1, so the first update after it draws and
  // flashes.
  if (Approximately(std::exchange(lastPercent_, fraction), fraction)) return;
  TurnTo({1.f, 0.f, 0.f, 1.f}, kFlashTime).OnComplete([this, fraction] {
    TurnTo(hpGradienColor.Evaluate(fraction), kSettleTime);
  });
  hpBarImage->fillAmount = Lerp(minFill, maxFill, fraction);
  OnUpdated(fraction);
}

Tween UIHPBar::TurnTo(Rgba color, float duration) {
  // The tween drives only the bar; the other images copy its colour at each step.
  return UiTween::Color(hpBarImage, color, duration).Owner(this).OnUpdate([this] {
    for (const Ref<Graphic>& image : changeColorImages) image->color = hpBarImage->color;
  });
}

void UIProcessBar::OnWake() {
  instance = this;
  world::NotificationSeam::ShowProcess->Add(this, [](const std::string& title, float p) {
    Show(title);
    // Has to follow `Show`, which sets the value back to 0.
    Update(p);
  });
  world::NotificationSeam::HideProcess->Add(this, &Hide);
  Hide();
}

void UIProcessBar::Show(std::string_view title) {
  if (!instance) return;
  SetShown(*instance, true);
  instance->Value = 0.f;
  if (instance->titleText) instance->titleText->SetText(title);
}

void UIProcessBar::Update(float p) {
  if (instance) instance->imageFiller->fillAmount = instance->Value = p;
}

void UIProcessBar::Hide() { SetShown(*instance, false); }

void UISliderPercent::OnWake() { slider->onValueChanged.Add(this, &UISliderPercent::ShowValue); }

// Writes the starting value, which would otherwise wait for the slider to move.
void UISliderPercent::OnEnable() { ShowValue(slider->Value()); }

void UISliderPercent::ShowValue(float value) {
  // A value of 3 with a maximum of 4 gives 75; the slider's minimum plays no part.
  valueText->SetText(FormatNumber(value / slider->maxValue * 100.f, "F0") + percentStr);
}

}  // namespace ks::hud
