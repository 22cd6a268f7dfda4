#pragma once

#include "foundation/ui/ui_anim.h"
#include "garage/upgrades/upgrade_listener.h"

namespace ks::garage {

/// A simpler bike panel with a play button of its own.
class PopupVehicle : public Component, public BikeHeader {
 public:
  static inline Global<Ref<PopupVehicle>> instance;

  Ref<foundation::UIAnim> anim;  ///< The one on its node, when unset.
  Ref<Button> playButton;

  void UpdateInfo(Ref<data::VehicleBase> bike);
  void ShowClick() { anim->Show(); }
  void HideClick() { anim->Hide(); }

 private:
  void OnWake() override;
};

class PopupVehicleCustomization : public Component {
 public:
  static inline Global<Ref<PopupVehicleCustomization>> instance;

  static void ShowClick();
  static void HideClick();

 private:
  void OnWake() override;

  Ref<foundation::UIAnim> anim_;
};

/// Knows a scene's two bike popups.
class UIManager : public Component {
 public:
  static inline Global<Ref<UIManager>> instance;

  Ref<garage::PopupVehicle> popupVehicle;
  Ref<garage::PopupVehicleCustomization> popupVehicleCustomization;

  static Ref<garage::PopupVehicle> PopupVehicle() { return instance ? instance->popupVehicle : nullptr; }
  static Ref<garage::PopupVehicleCustomization> PopupVehicleCustomization() {
    return instance ? instance->popupVehicleCustomization : nullptr;
  }

 private:
  void OnWake() override { instance = this; }
};

}  // namespace ks::garage
