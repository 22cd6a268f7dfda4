#pragma once

#include "engine/engine.h"
#include "engine/ui/fwd.h"
#include "foundation/ui/ui_anim.h"

namespace ks::bike {
class ICharacterController;
}

namespace ks::hud {

/// Offers to repair a bike, for a video or for cash. The caller does the repairing.
class PopupCrashedUp : public Component {
 public:
  enum class RepairResult { Success, Failed, Cancel };
  using RepairCallback = std::function<void(RepairResult)>;

  static inline Global<Ref<PopupCrashedUp>> instance;
  static inline Global<bool> IsShowing;

  Ref<foundation::UIAnim> anim;  ///< The node's own.
  Ref<Text> title, message;
  Ref<Button> repairByAdsButton, repairByCashButton;
  Ref<Text> repairByAdsButtonContent, repairByCashButtonContent;

  /// `OnDone` hears Cancel when the popup has gone, and then whatever comes of the player's choice: act on
  /// Success only. It hears nothing if an offer is up already or the run is ending.
  static void Show(bike::ICharacterController& controller, std::string placement, RepairCallback OnDone);
  /// The confirm button always reads "FREE". With neither label nor action there is no cancel button.
  static void Show(std::string_view title, std::string_view message, std::string_view contentConfirmButton,
                   Callback confirmAction, std::string_view contentCancelButton, Callback cancelAction,
                   Callback onHide);
  /// False while a run is ending.
  static bool RepairCondition();

 private:
  void OnWake() override;
  void OnDisable() override { IsShowing = false; }
  void HideOnClick(Button& button, Callback then);
};

}  // namespace ks::hud
