#pragma once

#include "engine/engine.h"
#include "engine/ui/fwd.h"

namespace ks::foundation {

/// The switch that clears the screen of the interface, for taking pictures.
class HideUIManager : public Component {
 public:
  using HideUIDelegate = Signal<bool>;

  static inline Global<Ref<HideUIManager>> instance;
  static inline Global<HideUIDelegate> OnHideUIChanged;

  Ref<Toggle> toggle;

  static bool IsHide();

 private:
  void OnWake() override { instance = this; }
  void OnStart() override;
};

/// A piece of the interface that obeys that switch.
class HideUIListener : public Component {
 public:
  bool autoAlphaWithCanvasGroup = true;  ///< Makes its own node invisible, while its buttons go on working.
  std::vector<Ref<Node>> gameObjects;    ///< Deactivated while the interface is hidden.

  void OnHideUIChanged(bool isOn);

 private:
  void OnWake() override { HideUIManager::OnHideUIChanged->Add(this, &HideUIListener::OnHideUIChanged); }
  void OnEnable() override { OnHideUIChanged(HideUIManager::IsHide()); }
};

}  // namespace ks::foundation
