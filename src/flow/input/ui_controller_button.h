#pragma once

#include "engine/engine.h"
#include "engine/ui/fwd.h"
#include "engine/ui/pointer_handlers.h"

namespace ks::flow {

/// A riding control. It is held for as long as a finger is over it, so a thumb can slide from one to the
/// next.
class UIControllerButton : public Component, public IHoverHandler {
 public:
  Callback triggerAction;  ///< Optional; runs when a finger arrives.
  Ref<Image> image;
  float alphaOnNormal = 0.125f;
  float alphaOnActive = 0.5f;
  bool skipGravity = true;  ///< Without it the value ramps, at the rates of the settings.

  float input = 0.f;  ///< From 0 to 1.
  bool pressing = false;

 private:
  void OnEnable() override { Reset(); }
  void OnDisable() override { Reset(); }
  void OnUpdate() override;
  void OnPointerEnter(const PointerData&) override;
  void OnPointerExit(const PointerData&) override { SetPressing(false); }

  void SetPressing(bool value);
  void Reset();
};

}  // namespace ks::flow
