/*
 * Turns changes of the garage's state into panels, a heading and a list, and keeps the play, buy,
 * upgrade and repair buttons in step with the selection and the showroom's bike. Several clicks
 * only ask GarageStateManager for a state; the handler of its event then rearranges the screen.
 * OnItemChanged stores what the list has selected and OnVehicleChanged stores the bike on show,
 * and the buying, repairing and riding methods work on those two. OnWake has to come first, since
 * it sets the instance that the static methods go through and subscribes to the events.
 */
#include "garage/screen/popup_garage.h"

#include "data/hub/data_manager.h"
#include "device/audio/sound_manager.h"
#include "foundation/state/game_state_manager.h"
#include "garage/optional_widgets.h"
#include "hud/popups/popup_crashed_up.h"

namespace ks::garage {
namespace {

using device::SoundManager;

// A share of full health: 70 of 100 hit points gives 0.7 and brings up the repair button, 90 of
// 100 gives 0.9 and does not.
constexpr float kRepairBelow = 0.8f;

/// The tab of a state in which one of the bike's own looks is chosen.
std::optional<TabType> BikeTabOf(GarageState state) {
  // The two rider states land in the default. OnWake's handler then leaves the table of tabs
  // alone, and the state handler goes on to its own switch.
  switch (state) {
    case GarageState::CustomBodyColor: return TabType::BodyColor;
    case GarageState::CustomBodyDecal: return TabType::BodyDecal;
    case GarageState::CustomTireTexture: return TabType::TireTexture;
    case GarageState::CustomLazangColor: return TabType::LazangColor;
    case GarageState::CustomSmokeColor: return TabType::SmokeColor;
    case GarageState::CustomUnderglowColor: return TabType::UnderglowColor;
    default: return std::nullopt;
  }
}

}  // namespace

void PopupGarage::OnWake() {
  using enum garage::TabType;
  instance = this;
  // Allowed until a bike says otherwise. The handler below overwrites only the six tabs that
  // BikeTabOf knows, so announcements about riders do not touch the last two.
  for (const TabType tab : {BodyColor, BodyDecal, TireTexture, LazangColor, SmokeColor, UnderglowColor,
                            CharacterFriend, Character})
    tabShowable_[tab] = true;

  GarageStateManager::OnStateChanged->Add(this, &PopupGarage::GarageManager_OnStateChanged);
  GarageStateManager::OnVehicleChanged->Add(this, &PopupGarage::OnVehicleChanged);
  GarageStateManager::OnEnableVehicleCustom->Add(this, [this](GarageState customType, bool isEnable) {
    if (const std::optional<TabType> tab = BikeTabOf(customType)) tabShowable_[*tab] = isEnable;
  });
  listController->currentItemChanged.Add(this, &PopupGarage::OnItemChanged);
  data::ItemDatas<data::VehicleBase>::OnChanged->Add(this, [this](Ref<data::VehicleBase> bike) {
    vehicleInfo->SetInfo(*bike);
    vehicleStats->SetInfo(*bike);
  });
  // A panel refuses to show while it is on its way out, which quick taps run into: it comes back afterwards.
  for (const Ref<foundation::UIAnim>& panel :
       {mainContents, customContents, upgradeContents, vehicleInfo->anim, vehicleStats->anim}) {
    panel->onHideCompleted.Add(this, [this, panel] {
      // Looked up when the hiding ends, not when it began, so the last of several taps decides. A
      // panel without an entry counts as unwanted.
      if (isWanted_[panel.Get()]) panel->Show();
    });
  }
  WireButtons();
  vehicleStats->Init();
}

void PopupGarage::WireButtons() {
  OnClick(repairButton, this, [this] { ShowCrashUp({}); });
  OnClick(buttonCustom, this, [this] { CheckHPToCustomBiker(GarageState::CustomVehicle); });
  OnClick(buttonCharacter, this, [this] { CheckHPToCustomBiker(GarageState::CustomBiker); });
  OnClick(buttonItemPack, this, [this] { CheckHPToCustomBiker(GarageState::CustomItemPack); });
  // Going back and upgrading skip the health check that the three buttons above go through, so
  // they work for a wreck too.
  OnClick(backButton, this, [] { GarageStateManager::SetState(GarageState::Free); });
  OnClick(upgradeButton, this, [] { GarageStateManager::SetState(GarageState::Upgrade); });
  ReplaceClick(buttonPlay, this, [this] { Play(); });
  ReplaceClick(buttonLock, this, [this] { listController->ScrollToCurrrent(); });
  ReplaceClick(buttonBuySoft, this, [this] { BuyWithCash(); });
  ReplaceClick(buttonBuyAds, this, [this] { BuyWithVideo(); });
}

void PopupGarage::OnStart() { SetShown(upgradeButton, false); }

void PopupGarage::GarageManager_OnStateChanged(GarageState current, GarageState) {
  // OnDisable disposes of the list, so Init is called again on each change, before any branch asks
  // for a list.
  listController->Init();
  SetShown(backButton, current != GarageState::Free);
  SoundManager::Play(soundStageChange);

  if (const std::optional<TabType> tab = BikeTabOf(current)) return ShowList(*tab, "CUSTOMIZE");
  switch (current) {
    case GarageState::Free:
      ShowPanels(mainContents, true);
      UpdateButtons();
      return ShowList(TabType::Vehicle, "GARAGE");
    case GarageState::CustomCharacter: return ShowList(TabType::Character, "RACER");
    case GarageState::CustomFriendCharacter: return ShowList(TabType::CharacterFriend, "RACER");
    case GarageState::Upgrade:
      ShowPanels(upgradeContents, true);
      SetShown(upgradeButton, false);
      return title->SetText("UPGRADE");
    // A passing state: entering CustomBodyColor runs this handler again from inside, and that
    // inner call fills the list. Panels and tabs must be set before it, as nothing follows it
    // here.
    case GarageState::CustomVehicle:
      ShowPanels(customContents, false);
      listController->SetCustomVehicle(tabShowable_);
      return GarageStateManager::SetState(GarageState::CustomBodyColor);
    case GarageState::CustomBiker:
      ShowPanels(customContents, false);
      listController->SetCustomBiker(tabShowable_);
      return GarageStateManager::SetState(GarageState::CustomCharacter);
    // Goes round ShowPanels on purpose of effect: the two bike panels are left as they are, so
    // those shown in the Free state stay up beside the packs.
    case GarageState::CustomItemPack:
      if (!data::DataManager::ItemPackDatas()) return Log::Error("DataManager -> ItemPackDatas is null");
      SetShowing(*mainContents, false);
      SetShowing(*customContents, true);
      listController->SetCustomItemPacks(tabShowable_);
      return ShowList(TabType::Itempacks, "ITEM PACKS");
    default: return;
  }
}

void PopupGarage::ShowPanels(Ref<foundation::UIAnim> contents, bool withBikeInfo) {
  for (const Ref<foundation::UIAnim>& panel : {mainContents, customContents, upgradeContents})
    SetShowing(*panel, panel == contents);
  SetShowing(*vehicleInfo->anim, withBikeInfo);
  SetShowing(*vehicleStats->anim, withBikeInfo);
}

// The wish is recorded before the panel is touched, because the handler of onHideCompleted reads
// it. A panel that is still hiding gets no Show here; that handler shows it once it is gone. One
// that is already up is left alone.
void PopupGarage::SetShowing(foundation::UIAnim& panel, bool showing) {
  isWanted_[&panel] = showing;
  if (!showing) {
    panel.Hide();
  } else if (panel.Status() == foundation::UIAnimStatus::IsHide) {
    panel.Show();
  }
}

void PopupGarage::ShowList(TabType tab, std::string_view heading) {
  listController->ActiveList(tab, currentItem_);
  title->SetText(heading);
}

void PopupGarage::OnVehicleChanged(bike::ICharacterController& controller) {
  // Stored before UpdateRepairButton runs, which ignores its argument and reads the health through
  // this field. The direct call is needed because OnRepaired fires only on a later repair.
  currentController_ = controller;
  controller.OnRepaired.Add(this, &PopupGarage::UpdateRepairButton);
  UpdateRepairButton(controller);
}

void PopupGarage::OnItemChanged(Ref<ItemData> item, TabType tab) {
  // The tab is kept with the item so that a video can later be credited to the right list. A null
  // item still updates the buttons, which hides them, but makes no sound.
  currentItem_ = item;
  currentTab_ = tab;
  UpdateButtons();
  if (item) SoundManager::Play(soundselectItem);
}

void PopupGarage::UpdateButtons() {
  const bool owned = currentItem_ && currentItem_->isOwner;
  const bool upgrading =
      GarageStateManager::instance && GarageStateManager::instance->State() == GarageState::Upgrade;
  // Play and upgrade need an owned item, while Offer covers the ones still for sale, so play and a
  // buy button do not appear together.
  SetShown(buttonPlay, owned);
  SetShown(upgradeButton, owned && !upgrading);
  Offer(currentItem_);
}

float PopupGarage::GetCurrentCarHPPercent(bool& isBreakAnyWheel) {
  isBreakAnyWheel = false;
  return instance && instance->currentController_ ? instance->currentController_->VehicleStats().HpPercent()
                                                  : 1.f;
}

void PopupGarage::UpdateRepairButton(bike::ICharacterController&) {
  bool isBreakAnyWheel = false;
  SetShown(repairButton, GetCurrentCarHPPercent(isBreakAnyWheel) < kRepairBelow || isBreakAnyWheel);
}

void PopupGarage::ShowRepair(Callback OnRepaired) {
  if (instance) instance->ShowCrashUp(std::move(OnRepaired));
}

void PopupGarage::ShowCrashUp(Callback OnRepaired) {
  using hud::PopupCrashedUp;
  if (!currentController_) return;
  PopupCrashedUp::Show(*currentController_, "gara-repair-bike",
                       [bike = currentController_, OnRepaired](PopupCrashedUp::RepairResult result) {
                         // The offer keeps the bike it was made for, even if the showroom has
                         // moved on. That bike may be gone by the time the popup answers, hence
                         // the second check.
                         if (result != PopupCrashedUp::RepairResult::Success || !bike) return;
                         bike->Repair();
                         if (OnRepaired) OnRepaired();
                       });
}

// With no health left the state stays as it was and the repair is offered without a follow-up, so
// the player has to press the button again afterwards.
void PopupGarage::CheckHPToCustomBiker(GarageState state) {
  if (!currentController_) return;
  if (currentController_->VehicleStats().Hp() > 0.f) {
    GarageStateManager::SetState(state);
  } else {
    ShowRepair();
  }
}

void PopupGarage::Play() {
  SoundManager::Play(soundPlayClick);
  if (!currentController_) return;
  if (currentController_->VehicleStats().Hp() <= 0.f) return ShowRepair();
  // The ride starts from the callback, once the list has scrolled back to the current item, and
  // not at the click itself.
  listController->ScrollToCurrrent([] { foundation::GameStateManager::Init(); });
}

void PopupGarage::BuyWithCash() {
  // TryPay stands last because it takes the money: an empty selection or an item already owned
  // must be turned away before it.
  if (!currentItem_ || currentItem_->isOwner || !TryPay(currentItem_->price)) return;
  listController->SetCurrentOwner();
  SoundManager::Play(soundPurchase);
  UpdateButtons();
}

void PopupGarage::BuyWithVideo() {
  if (!currentItem_) return;
  // The video counts for what it was asked for, even if something else is selected by the time it ends.
  WatchVideo(*this, currentItem_->id, [this, item = currentItem_, tab = currentTab_] {
    if (CreditVideo(*item)) {
      listController->SetOwner(*item, tab);
      SoundManager::Play(soundPurchase);
    }
    // Runs for an unfinished price as well, so that the count on show moves on, say from 1/5 to
    // 2/5.
    listController->RefillCurrentItem();
    UpdateButtons();
  });
}

}  // namespace ks::garage
