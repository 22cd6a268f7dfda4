#pragma once

#include "foundation/ui/ui_anim.h"
#include "garage/carousel/cards.h"

namespace ks::garage {

/// On the first visit to the garage: hands the player the price of one of the first three bikes, to spend.
class PopupSelectFTUE : public Component {
 public:
  static inline Global<Ref<PopupSelectFTUE>> instance;

  Ref<foundation::UIAnim> anim;
  Ref<UISelectVehicle> newVehicleSelect_00, newVehicleSelect_01, newVehicleSelect_02;

  /// Also true when the configuration makes no such offer.
  static bool IsShowed();
  static void SetIsShowed(bool showed);
  static int FTUEPrice();
  /// Without the popup nothing happens, `actionOnDone` included.
  static void CheckToShow(Callback actionOnDone);

  void Purchase(Ref<data::VehicleBase> bike);

 private:
  void OnWake() override;
  void Show();
  std::array<Ref<UISelectVehicle>, 3> Cards() const {
    return {newVehicleSelect_00, newVehicleSelect_01, newVehicleSelect_02};
  }

  Callback actionOnDone_;
  bool isSettled_ = false;
};

}  // namespace ks::garage
