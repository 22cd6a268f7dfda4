#pragma once

#include "engine/engine.h"
#include "engine/ui/fwd.h"

namespace ks::device {

/// A tier's number is also the engine's quality level.
KS_ENUM(Quality, Unknown = -1, Low, Normal, High, Ultra);

/// Picks the graphics tier from the phone's memory, or takes the one chosen earlier, and runs the row of the
/// settings that changes it.
class QualityManager : public Component {
 public:
  static constexpr std::string_view kPreferenceKey = "GraphicManager";

  using QualityDelegate = Signal<device::Quality>;
  static inline Global<Ref<QualityManager>> instance;
  static inline Global<QualityDelegate> OnQualityChanged;

  // All optional; the buttons are bound when the manager starts.
  Ref<Text> status;
  Ref<Button> next;
  Ref<Button> prev;
  Ref<Button> reset;

  /// Unknown until a manager has woken.
  static device::Quality Quality() { return *quality_; }
  /// Applies, saves and announces a tier that differs from the current one.
  static void SetQuality(device::Quality quality);
  /// The tier as 0..3.
  static int QualityInt();
  static std::string TAG() { return instance ? "[QualityManager] " : ""; }

  static void AutoCheckQuality();
  void Next();
  void Prev();
  void Reset() { AutoCheckQuality(); }
  void UpdateStatus();

 private:
  void OnWake() override;
  void OnEnable() override { UpdateStatus(); }
  void OnStart() override;

  static inline Global<device::Quality> quality_{device::Quality::Unknown};
};

}  // namespace ks::device
