#pragma once

#include "garage/garage_state_manager.h"
#include "garage/lists/ui_list_view_controller.h"
#include "garage/screen/vehicle_panels.h"

namespace ks::garage {

/// The garage's screen. The garage's state decides which panels and which list it shows; its buttons buy
/// what is selected, repair the showroom's bike, or ride out.
class PopupGarage : public Component, public BuyButtons {
 public:
  using TabType = garage::TabType;

  static inline Global<Ref<PopupGarage>> instance;

  Ref<foundation::UIAnim> anim;
  Ref<UIVehicleInfo> vehicleInfo;
  Ref<UIVehicleStats> vehicleStats;
  Ref<Button> backButton;
  Ref<Text> title;
  Ref<UIListViewController> listController;
  Ref<foundation::UIAnim> mainContents, customContents, upgradeContents;
  Ref<Button> buttonCustom, buttonCharacter, buttonItemPack, upgradeButton, repairButton, buttonPlay;
  std::string soundStageChange = "sfx_tab_change";
  std::string soundPlayClick = "sfx_start_race";
  std::string soundselectItem = "sfx_select";
  std::string soundPurchase = "sfx_purchase";

  /// Of the showroom's bike; 1 when there is none. Wheels never break, so the flag is always cleared.
  static float GetCurrentCarHPPercent(bool& isBreakAnyWheel);
  /// Offers to repair the showroom's bike. `OnRepaired` runs only if this offer is taken.
  static void ShowRepair(Callback OnRepaired = {});

  void Init() { GarageStateManager::SetState(GarageState::Free); }
  void ShowCrashUp(Callback OnRepaired);
  /// A wreck has to be repaired before it can be dressed.
  void CheckHPToCustomBiker(GarageState state);
  void UpdateButtons();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDisable() override { listController->Dispose(); }

  void WireButtons();
  void GarageManager_OnStateChanged(GarageState current, GarageState last);
  void ShowPanels(Ref<foundation::UIAnim> contents, bool withBikeInfo);
  void SetShowing(foundation::UIAnim& panel, bool showing);
  void ShowList(TabType tab, std::string_view heading);
  void OnVehicleChanged(bike::ICharacterController& controller);
  void OnItemChanged(Ref<ItemData> item, TabType tab);
  void UpdateRepairButton(bike::ICharacterController& controller);
  void Play();
  void BuyWithCash();
  void BuyWithVideo();

  Ref<bike::ICharacterController> currentController_;
  Ref<ItemData> currentItem_;
  TabType currentTab_ = TabType::Vehicle;
  TabShowable tabShowable_;
  std::map<const foundation::UIAnim*, bool> isWanted_;
};

}  // namespace ks::garage
