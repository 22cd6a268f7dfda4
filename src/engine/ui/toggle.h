#pragma once

#include "engine/core/signal.h"
#include "engine/ui/selectable.h"

namespace ks::inline engine {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
 public:
  bool allowSwitchOff = false;  ///< Whether a tap may switch off the one that is on.

 private:
  friend class Toggle;
  Ref<Toggle> current_;
};

class Toggle final : public Selectable {
 public:
  Ref<Graphic> checkmark;  ///< Optional; drawn only while on.
  Ref<ToggleGroup> group;  ///< Set it before switching the toggle on.
  Signal<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  /// Raises the event on a change, after that of the toggle that it switches off.
  void SetOn(bool on) { Set(on, true); }
  void SetOnWithoutNotify(bool on) { Set(on, false); }

 private:
  void OnEnable() override { ShowState(); }
  void OnPointerClick(const PointerData&) override;
  void Set(bool on, bool notify);
  void ShowState();

  bool isOn_ = false;
};

}  // namespace ks::inline engine
