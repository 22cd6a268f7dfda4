#pragma once

#include "foundation/ui/ui_anim.h"
#include "garage/carousel/cards.h"

namespace ks::garage {

/// Offers the two bikes that the catalogue suggests, beside the player's own.
class PopupSelectNewUnlock : public Component {
 public:
  static inline Global<Ref<PopupSelectNewUnlock>> instance;

  Ref<foundation::UIAnim> anim;
  bool isSuggestionOnMax = false;  ///< Shows when the current bike's last upgrade is bought.
  Ref<UISelectVehicle> uiCurrent;  ///< Its cash button declines.
  Ref<UISelectVehicle> newVehicleSelect_00, newVehicleSelect_01;

  static bool IsTimeToShow();
  void CheckToShow() { Show(); }
  /// Only with a suggested pair, and once the first-run offer is over.
  void Show();
  void InitData();
  void FillData();
  void Purchase(Ref<data::VehicleBase> bike);
  void SetOwner(data::VehicleBase& bike);

 private:
  void OnWake() override;
  void PurchaseWithVideo(data::VehicleBase& bike);

  bool isSettled_ = false;
};

}  // namespace ks::garage
