#pragma once

#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/ui/fwd.h"

namespace ks::garage {

class TabButton : public Component {
 public:
  Ref<Node> checkMask;

  /// Reading it also brings the mask in line.
  bool IsOn() const {
    checkMask->SetActive(isOn_);
    return isOn_;
  }
  void SetOn(bool on) {
    if (std::exchange(isOn_, on) != on) checkMask->SetActive(on);
  }

 private:
  bool isOn_ = false;
};

/// A button that fades some materials to its colour.
class ButtonColor : public Component {
 public:
  Ref<Button> button;
  Rgba color;
  std::vector<MaterialPtr> materials;

 private:
  void OnWake() override;
};

/// A switch that can keep its state in the preferences, under its node's name.
class UIToggle : public Component {
 public:
  static inline Global<Ref<UIToggle>> instance;

  Ref<Toggle> toggle;  ///< The one on its node, when unset.
  Ref<Text> status;
  std::string keyOn, keyOff;
  bool autoSaveLoad = false;
  Signal<> isOnEvent, isOffEvent;

  bool IsOn() const;
  void SetOn(bool on);
  void UpdateStatus();
  virtual void OnChangedAction(std::function<void(bool)> action);
  virtual void OnValueChanged(bool isOn);

 protected:
  void OnWake() override;
  void OnStart() override;
};

}  // namespace ks::garage
