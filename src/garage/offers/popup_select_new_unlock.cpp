/*
 * Offers two suggested bikes beside the current one, for cash or for videos. Show has the
 * catalogue set the pair, fills the three cards and opens the popup; it also runs when an upgrade
 * maxes the current bike, if isSuggestionOnMax is set. Purchase takes cash at once or goes through
 * PurchaseWithVideo, and both ways end in SetOwner. After a decline or a completed purchase,
 * isSettled_ turns further clicks away until the next Show.
 */
#include "garage/offers/popup_select_new_unlock.h"

#include "data/hub/data_manager.h"
#include "garage/offers/popup_select_ftue.h"
#include "garage/optional_widgets.h"
#include "garage/screen/popup_garage.h"
#include "services/analytics/firebase_manager.h"

namespace ks::garage {
namespace {

using data::DataManager;
using data::VehicleBase;

void Report(std::string_view event, const ItemData& bike) {
  services::FirebaseManager::LogEvent(event, {{"id", bike.id}});
}

// One of the two buy buttons is shown, by currency. A video bike priced at 1 reads FREE on the
// first card but shows its video count on the second, where mayBeFree is false.
void FillOffer(UISelectVehicle& card, bool mayBeFree) {
  card.Fill();
  const ItemData& bike = *card.data;
  const bool forVideos = bike.currencyType == CurrencyType::Ad;
  SetShown(card.buyAds, forVideos);
  SetShown(card.buySoft, !forVideos);
  if (forVideos) {
    SetLabel(card.buyAdsPrice, mayBeFree && bike.price < 2 ? "FREE" : VideosWatched(bike));
  } else {
    SetLabel(card.buySoftPrice, ToText(bike.price));
  }
}

}  // namespace

void PopupSelectNewUnlock::OnWake() {
  instance = this;
  VehicleBase::OnUpgradeChanged->Add(this, [this](Ref<data::UpgradeItem>) {
    if (isSuggestionOnMax && CurrentBike().IsUpgradeMax()) Show();
  });
  for (const Ref<UISelectVehicle>& card : {newVehicleSelect_00, newVehicleSelect_01}) {
    // Both buttons lead to Purchase, which takes the way to pay from the bike, not from the
    // button.
    for (const Ref<Button>& button : {card->buySoft, card->buyAds}) {
      OnClick(button, this, [this, card] {
        Report("PurchaseVehicleClick", *card->data);
        Purchase(card->Item());
      });
    }
  }
  OnClick(uiCurrent->buySoft, this, [this] {
    if (std::exchange(isSettled_, true)) return;
    Report("PurchaseVehicleNoThank", CurrentBike());
    anim->Hide();
  });
}

bool PopupSelectNewUnlock::IsTimeToShow() {
  return DataManager::VehicleDatas() && DataManager::VehicleDatas()->IsShowSuggestion();
}

void PopupSelectNewUnlock::Show() {
  if (!PopupSelectFTUE::IsShowed() || !IsTimeToShow()) return;
  // Must run before the ownership test, which reads the data that this puts in the cards.
  InitData();
  // With fewer than two bikes left to buy, the stored pair is an old one.
  if (newVehicleSelect_00->data->isOwner || newVehicleSelect_01->data->isOwner)
    return DataManager::VehicleDatas()->ResetSuggestionUnlock();
  FillData();
  Report("PurchaseVehicleOffers", CurrentBike());
  // The popup is reused, so the decline or purchase that closed it last time has to be cleared.
  isSettled_ = false;
  anim->Show({}, {}, [] { DataManager::VehicleDatas()->SetChanged(CurrentBike()); });
}

void PopupSelectNewUnlock::InitData() {
  data::VehicleDatas& bikes = *DataManager::VehicleDatas();
  bikes.SetSuggestionUnlock();
  uiCurrent->Init(CurrentBike());
  newVehicleSelect_00->Init(bikes.NewVehicleUnlocked_00());
  newVehicleSelect_01->Init(bikes.NewVehicleUnlocked_01());
}

void PopupSelectNewUnlock::FillData() {
  uiCurrent->Fill();
  FillOffer(*newVehicleSelect_00, true);
  FillOffer(*newVehicleSelect_01, false);
}

void PopupSelectNewUnlock::Purchase(Ref<VehicleBase> bike) {
  if (!bike || isSettled_) return;
  if (bike->currencyType == CurrencyType::Ad) return PurchaseWithVideo(*bike);
  // Asked before TryPay, since paying would change the balance that decides which event is logged.
  Report(CanAfford(bike->price) ? "PurchaseVehicleConfirmSoft" : "PurchaseVehicleNotEnoughtSoft", *bike);
  // The popup is not settled yet, so a failed payment leaves both offers open.
  if (!TryPay(bike->price)) return;
  SetOwner(*bike);
  anim->Hide();
}

void PopupSelectNewUnlock::PurchaseWithVideo(VehicleBase& bike) {
  Report("PurchaseVehicleConfirmAd_Click", bike);
  WatchVideo(*this, bike.id, [this, bike = Ref(bike)] {
    Report("PurchaseVehicleConfirmAd_Success", *bike);
    // While CreditVideo returns false the popup stays open, and FillData below brings the labels
    // up to date.
    if (CreditVideo(*bike)) {
      SetOwner(*bike);
      anim->Hide();
    }
    FillData();
  });
}

void PopupSelectNewUnlock::SetOwner(VehicleBase& bike) {
  isSettled_ = true;
  DataManager::VehicleDatas()->ResetSuggestionUnlock();
  HandOverBike(bike);
  if (PopupGarage::instance) PopupGarage::instance->listController->Refresh();
}

}  // namespace ks::garage
