#pragma once

#include "engine/engine.h"

namespace ks::device {

KS_ENUM(MobileController, TouchScreen, Gyro);

/// The player's control settings. The component loads them when it wakes; every setter saves at once.
class GameSettings : public Component {
 public:
  KS_MEMBER_ENUM(MeasurementSystem, KMH, MPH);

  static inline Global<Ref<GameSettings>> Instance;
  /// Both are raised by every set, also when the value stays the same.
  static inline Global<Signal<MobileController>> OnControllerChanged;
  static inline Global<Signal<MeasurementSystem>> OnMeasurementChanged;

  // What loading falls back to when nothing above 0 is stored.
  float defaultGyroSensitivity = 2.5f;
  float defaultButtonSensitivity = 2.5f;
  float defaultButtonGravity = 5.f;

  static MobileController Controller() { return *controller_; }
  static void SetController(MobileController controller);
  static MeasurementSystem Measurement() { return *measurement_; }
  static void SetMeasurement(MeasurementSystem measurement);
  static float GyroSensitivity() { return *gyroSensitivity_; }
  static void SetGyroSensitivity(float value);
  static float ButtonSensitivity() { return *buttonSensitivity_; }
  static void SetButtonSensitivity(float value);
  static float ButtonGravity() { return *buttonGravity_; }
  static void SetButtonGravity(float value);
  /// The bike is always ridden through the on-screen controls, whatever is set.
  static bool MobileControl() { return true; }
  static void SetMobileControl(bool) {}

  /// A developer's way back to a fresh install's controls. The speed unit stays.
  void Reset();

 private:
  void OnWake() override;
  void OnStart() override;

  static inline Global<MobileController> controller_{MobileController::TouchScreen};
  static inline Global<MeasurementSystem> measurement_{MeasurementSystem::KMH};
  static inline Global<float> gyroSensitivity_{2.5f};
  static inline Global<float> buttonSensitivity_{2.5f};
  static inline Global<float> buttonGravity_{5.f};
};

}  // namespace ks::device
