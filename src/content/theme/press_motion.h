#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"

namespace ks::content::theme {

/// Makes a control sink under a finger, spring back and click; and greys it while it is locked. It runs on
/// the platform's clock, so it also answers over a full-screen ad.
class PressMotion final : public Component, public IPressHandler {
 public:
  Ref<Selectable> control;
  Ref<Node> face;           ///< What moves. The control itself stays put, and with it its touch area.
  Ref<Graphic> lockVeil;    ///< Optional; drawn while locked.
  Ref<CanvasGroup> dimmed;  ///< Optional; fades with the veil.

 private:
  void OnLateUpdate() override;
  void OnDisable() override;
  void OnPointerDown(const PointerData&) override;

  float scale_ = 1.f;
  float speed_ = 0.f;
};

/// Lights a riding control while a finger is on it, however it got there.
class TouchGlow final : public Component, public IHoverHandler {
 public:
  Ref<Node> face;
  Ref<Graphic> glow;

 private:
  void OnLateUpdate() override;
  void OnDisable() override { touched_ = false; }
  void OnPointerEnter(const PointerData&) override { touched_ = true; }
  void OnPointerExit(const PointerData&) override { touched_ = false; }

  bool touched_ = false;
  float level_ = 0.f;
};

/// Slides a toggle's knob and fades in its light.
class SwitchMotion final : public Component {
 public:
  Ref<Toggle> toggle;
  Ref<UiRect> knob;  ///< Optional.
  Ref<CanvasGroup> light;

 private:
  void OnEnable() override { Show(toggle->IsOn() ? 1.f : 0.f); }
  void OnLateUpdate() override;
  void Show(float level);

  float level_ = 0.f;
};

}  // namespace ks::content::theme
