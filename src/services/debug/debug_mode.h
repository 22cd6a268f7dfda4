#pragma once

#include "engine/engine.h"
#include "engine/ui/fwd.h"

namespace ks::services {

/// The hidden developer mode, which ten taps on the version label switch on, and its small panel.
/// The panel's widgets stand under the node's first child.
class DebugMode : public Component {
 public:
  using OnDelegateChanged = Signal<bool>;

  static inline Global<Ref<DebugMode>> instance;
  static inline Global<OnDelegateChanged> OnChanged;

  // All optional.
  Ref<Toggle> showHideToggle;
  Ref<Toggle> autoPlayToggle;
  Ref<Toggle> slowMotionToggle;
  Ref<Button> Nitro99;
  Ref<Button> RepairCar;
  float slowMotion = 0.5f;  ///< The time scale while its toggle is on.

  /// Saved between launches, and known also without an instance.
  static bool IsOn();
  /// Announces the flag even when it stays the same.
  static void SetIsOn(bool isOn);

  /// Taps on the version label. The tenth switches the mode on, the next one off.
  static int Count() { return instance ? instance->count_ : 0; }
  static void SetCount(int value);

  static bool IsAutoPlay();
  static bool IsSlowMotion();

  /// Shows or hides every widget of the panel but the one named.
  void ShowHideButtons(std::string_view buttonName, bool active);

 private:
  void OnWake() override;
  void OnStart() override;

  int count_ = 0;
};

/// Lets content react to the mode without a class of its own.
class DebugModeListenner : public Component {
 public:
  Signal<> debugIsOn;
  Signal<> debugIsOff;

  void DebugModeOnChanged(bool isOn) { (isOn ? debugIsOn : debugIsOff)(); }

 private:
  void OnWake() override { DebugMode::OnChanged->Add(this, &DebugModeListenner::DebugModeOnChanged); }
};

}  // namespace ks::services
