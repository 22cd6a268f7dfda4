#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace ks::inline engine {

/// What buttons, toggles, sliders and fields share: a press, a lock, and a tint that shows them.
class Selectable : public UiComponent, public IPressHandler {
 public:
  Ref<Graphic> targetGraphic;  ///< Optional; takes the tints below.
  Rgba normalColor;
  Rgba pressedColor{0.78f, 0.78f, 0.78f, 1.f};
  Rgba disabledColor{0.6f, 0.6f, 0.6f, 0.5f};

  /// Also false under a canvas group that is not.
  bool IsInteractable() const;
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool IsPressed() const { return fingers_ > 0; }
  /// The engine does this before it draws.
  void ApplyTint();

 protected:
  void OnDisable() override { fingers_ = 0; }
  void OnPointerDown(const PointerData&) override { ++fingers_; }
  void OnPointerUp(const PointerData&) override { fingers_ = std::max(fingers_ - 1, 0); }

 private:
  int fingers_ = 0;
  bool interactable_ = true;
};

}  // namespace ks::inline engine
