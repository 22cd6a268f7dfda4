/*
 * Keeps the control settings in static values and mirrors them in the preferences. Setters go
 * through Store, which updates the value, writes it and saves, and the controller and measurement
 * setters then signal. Waking goes the other way: LoadChoice and LoadAmount check what was stored
 * before it becomes current.
 */
#include "device/game_settings.h"

#include "engine/storage/preferences.h"

namespace ks::device {
namespace {

constexpr std::string_view kControllerKey = "controller-";
constexpr std::string_view kMeasurementKey = "measurement-";
constexpr std::string_view kGyroSensitivityKey = "gyroSensitivity-";
constexpr std::string_view kButtonSensitivityKey = "sensitivity-";
constexpr std::string_view kButtonGravityKey = "gravity-";

template <class T>
void Store(Global<T>& setting, std::string_view key, T value) {
  setting = value;
  // Enums are saved as their numbers, so reordering the enumerators would change the meaning of
  // choices already saved.
  if constexpr (std::is_enum_v<T>) {
    Preferences::SetInt(key, static_cast<int>(value));
  } else {
    Preferences::SetFloat(key, value);
  }
  Preferences::Save();
}

// A choice that we do not know, or an amount below zero, would leave the player without controls.
template <class E>
E LoadChoice(std::string_view key, E current) {
  // A stored 7 matches no enumerator, so the current value is kept.
  const E stored = static_cast<E>(Preferences::GetInt(key, static_cast<int>(current)));
  return std::ranges::count(EnumValues<E>(), stored) > 0 ? stored : current;
}

float LoadAmount(std::string_view key, float fallback) {
  const float stored = Preferences::GetFloat(key, fallback);
  // With a fallback of 2.5, a stored 0 or -1 gives 2.5. A NaN fails the comparison too.
  return stored > 0.f ? stored : fallback;
}

}  // namespace

void GameSettings::SetController(MobileController controller) {
  Store(controller_, kControllerKey, controller);
  (*OnControllerChanged)(controller);
}

void GameSettings::SetMeasurement(MeasurementSystem measurement) {
  Store(measurement_, kMeasurementKey, measurement);
  (*OnMeasurementChanged)(measurement);
}

void GameSettings::SetGyroSensitivity(float value) { Store(gyroSensitivity_, kGyroSensitivityKey, value); }

void GameSettings::SetButtonSensitivity(float value) {
  Store(buttonSensitivity_, kButtonSensitivityKey, value);
}

void GameSettings::SetButtonGravity(float value) { Store(buttonGravity_, kButtonGravityKey, value); }

void GameSettings::Reset() {
  // Goes through the setter so that listeners hear of it. The setter also writes the controller
  // key, so the deletion below has to come afterwards or the key would be back.
  SetController(MobileController::TouchScreen);
  gyroSensitivity_ = defaultGyroSensitivity;
  buttonSensitivity_ = defaultButtonSensitivity;
  buttonGravity_ = defaultButtonGravity;
  // The measurement key is left out, which is what keeps the speed unit.
  for (const auto key : {kControllerKey, kGyroSensitivityKey, kButtonSensitivityKey, kButtonGravityKey})
    Preferences::DeleteKey(key);
  Preferences::Save();
}

void GameSettings::OnWake() {
  Instance = this;
  // Values are assigned directly, so loading writes nothing back. Both signals wait until all five
  // are in place, so a listener can read the other settings too.
  controller_ = LoadChoice(kControllerKey, Controller());
  gyroSensitivity_ = LoadAmount(kGyroSensitivityKey, defaultGyroSensitivity);
  buttonSensitivity_ = LoadAmount(kButtonSensitivityKey, defaultButtonSensitivity);
  buttonGravity_ = LoadAmount(kButtonGravityKey, defaultButtonGravity);
  measurement_ = LoadChoice(kMeasurementKey, Measurement());
  (*OnControllerChanged)(Controller());
  (*OnMeasurementChanged)(Measurement());
}

// Once more, for those who subscribed after we woke.
void GameSettings::OnStart() { (*OnControllerChanged)(Controller()); }

}  // namespace ks::device
