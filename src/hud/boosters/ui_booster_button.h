#pragma once

#include "engine/ui/pointer_handlers.h"
#include "hud/boosters/booster_stock.h"

namespace ks::bike {
class VehicleStatsComponent;
}

namespace ks::hud {

/// The nitro control. It finds the player's bike when it is enabled, and offers a video when the stock is
/// out.
class UIBoosterButton : public BoosterStock, public IPressHandler, public IHoverHandler {
 public:
  KS_MEMBER_ENUM(BoosterType, None, Nitro, Shield);
  enum class ActiveBy { AnyContact, Click };

  /// Keeps every button of a type on the same count.
  static inline Global<Signal<BoosterType, int>> OnAmountUpdate;

  BoosterType type = BoosterType::Nitro;
  ActiveBy activeBy = ActiveBy::AnyContact;
  SpriteRef normalSprite, activeSprite;
  float activeSpaceTime = 0.1f;  ///< The least game time between two activations.
  // The control panel installs these.
  Callback BoosterActiveTrigger;
  std::function<void(int charges)> RequestByAdsSuccess;

  void ActiveBuff();
  void GetByAds();

  // For binding in a scene.
  void OnValueUpdate(float progress);
  void OnStateUpdate(float v);
  void AddItem(int value);
  void SetInputToController(float) {}

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const PointerData&) override { Touch(); }
  void OnPointerUp(const PointerData&) override;
  void OnPointerEnter(const PointerData&) override { Touch(); }
  void OnPointerExit(const PointerData&) override { isEnter_ = false; }
  void Touch();
  void SetAmount(int value) { DrawCount(amount_ = value); }
  void AnnounceCount();

  Ref<bike::VehicleStatsComponent> stats_;
  int amount_ = 0;
  float lastTimeActive_ = 0.f;
  bool isBoosterActive_ = false;
  bool isEnter_ = false;
};

}  // namespace ks::hud
