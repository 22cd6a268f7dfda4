/*
 * Keeps the vibration switch in a global that is read from the preferences on first use, and plays
 * haptic presets. Vibrate checks the switch and the time since the last impact before it picks a
 * preset, while the Trigger methods go straight to the platform.
 */
#include "device/vibration_manager.h"

#include "engine/storage/preferences.h"
#include "engine/ui/toggle.h"
#include "platform/haptics.h"
#include "platform/services.h"

namespace ks::device {
namespace {

using platform::HapticPreset;

constexpr std::string_view kKey = "VibrationManager";
constexpr int kNotRead = -1;
constexpr float kVibrationDelay = 0.1f;  ///< Least seconds between two impacts.

Global<int> setting{kNotRead};
Global<float> lastTime;

void Play(HapticPreset preset) { platform::Get().Haptics().Play(preset); }

}  // namespace

int VibrationManager::IsOn() {
  // Read once and then kept in memory. With nothing saved, vibration is on.
  if (*setting == kNotRead) setting = Preferences::GetInt(kKey, 1);
  return *setting;
}

void VibrationManager::SetIsOn(int value) {
  // An unchanged value costs no write. Before the first read the setting is -1, so an incoming 0
  // or 1 is saved even if it was stored already.
  if (std::exchange(*setting, value) == value) return;
  Preferences::SetInt(kKey, value);
  Preferences::Save();
}

void VibrationManager::Vibrate(int power) {
  // The delay is shared by all strengths, and a refused call does not extend it: after an impact
  // at 1.00 s, one at 1.05 s is dropped and one at 1.12 s plays.
  if (power == 0 || IsOn() < 1 || Time::Elapsed() - *lastTime <= kVibrationDelay) return;
  lastTime = Time::Elapsed();
  if (power == 1) TriggerLightImpact();
  if (power == 2) TriggerMediumImpact();
  if (power == 3) TriggerHeavyImpact();
}

void VibrationManager::OnToggleChanged(bool isOn) {
  SetIsOn(isOn ? 1 : 0);
  // Calls the trigger directly, so the sample is not held back by the delay between impacts.
  if (isOn) TriggerSuccess();
}

void VibrationManager::CheckIsOn() {
  if (!instance || !instance->vibrationsToggle) return;
  instance->vibrationsToggle->onValueChanged.Add((*instance).Get(), &VibrationManager::OnToggleChanged);
  instance->vibrationsToggle->SetOn(IsOn() > 0);
}

void VibrationManager::TriggerSelection() { Play(HapticPreset::Selection); }
void VibrationManager::TriggerSuccess() { Play(HapticPreset::Success); }
void VibrationManager::TriggerWarning() { Play(HapticPreset::Warning); }
void VibrationManager::TriggerFailure() { Play(HapticPreset::Failure); }
void VibrationManager::TriggerLightImpact() { Play(HapticPreset::LightImpact); }
void VibrationManager::TriggerMediumImpact() { Play(HapticPreset::MediumImpact); }
void VibrationManager::TriggerHeavyImpact() { Play(HapticPreset::HeavyImpact); }
void VibrationManager::TriggerDefault() { Play(HapticPreset::Default); }

void VibrationManager::OnEnable() {
  // SetIsOn does not touch the toggle, so it is brought up to date here.
  if (vibrationsToggle) vibrationsToggle->SetOn(IsOn() > 0);
}

// Counting from now means that impacts in the first tenth of a second are dropped.
void VibrationManager::OnStart() { lastTime = Time::Elapsed(); }

}  // namespace ks::device
