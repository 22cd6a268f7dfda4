/*
 * Adds the price of one bike to the player's cash, shows the catalogue's first three bikes, and
 * takes the price back when one is picked. CheckToShow stores the callback and runs Show; a card's
 * click leads to Purchase, which settles ownership, hides the popup and runs the callback. Two
 * other popups wait on IsShowed before they open.
 */
#include "garage/offers/popup_select_ftue.h"

#include "data/currency_manager.h"
#include "data/hub/data_manager.h"
#include "engine/storage/preferences.h"
#include "foundation/framework/main_thread_dispatcher.h"
#include "garage/optional_widgets.h"
#include "services/analytics/firebase_manager.h"

namespace ks::garage {
namespace {

using data::DataManager;
using services::FirebaseManager;

constexpr std::string_view kShowedKey = "FTUE_VehicleSelect";

}  // namespace

bool PopupSelectFTUE::IsShowed() {
  const Ref<data::GameConfig> config = DataManager::GameConfig();
  return (config && !config->FTUE_VehicleSelect) || Preferences::GetInt(kShowedKey) == 1;
}

void PopupSelectFTUE::SetIsShowed(bool showed) {
  Preferences::SetInt(kShowedKey, showed);
  Preferences::Save();
}

int PopupSelectFTUE::FTUEPrice() {
  // A reward level of 250 gives 750; without a configuration the price is 900.
  return DataManager::GameConfig() ? 3 * DataManager::GameConfig()->RewardLevel() : 900;
}

void PopupSelectFTUE::OnWake() {
  instance = this;
  for (const Ref<UISelectVehicle>& card : Cards()) {
    OnClick(card->buySoft, this, [this, card] {
      FirebaseManager::LogEvent("FTUEVehicleClick", {{"id", card->data->id}});
      Purchase(card->Item());
    });
  }
}

void PopupSelectFTUE::CheckToShow(Callback actionOnDone) {
  if (!instance) return;
  instance->actionOnDone_ = std::move(actionOnDone);
  instance->Show();
}

void PopupSelectFTUE::Show() {
  if (DataManager::GameConfig()) {
    if (IsShowed()) {
      if (actionOnDone_) actionOnDone_();
      return GetNode().Destroy();
    }
    // Saved before the cash is added, so a restart with the popup still open does not add it
    // twice.
    SetIsShowed(true);
  }
  data::CurrencyManager::AddSoft(FTUEPrice());
  for (size_t i = 0; const Ref<UISelectVehicle>& card : Cards()) {
    card->Init(DataManager::VehicleDatas()->list.at(i++));
    card->Fill();
    SetLabel(card->buySoftPrice, ToText(FTUEPrice()));
  }
  anim->Show();
}

void PopupSelectFTUE::Purchase(Ref<data::VehicleBase> bike) {
  // The null test comes first, so an empty pick leaves the popup open; later clicks find it
  // settled.
  if (!bike || std::exchange(isSettled_, true)) return;
  FirebaseManager::LogEvent("FTUEVehicleConfirm", {{"id", bike->id}});
  data::CurrencyManager::AddSoft(-FTUEPrice());
  // Needs at least three bikes in the list, which at() in Show has already required.
  for (data::VehicleBase& other : std::span(DataManager::VehicleDatas()->list).first(Cards().size())) {
    if (other.id == bike->id) continue;
    other.isUnlocked = other.isOwner = false;
    other.isOwnerPay = 0;
  }
  HandOverBike(*bike);
  // The callback runs before the node is destroyed, and the lambda holds its own copies of both
  // until then.
  anim->Hide([done = actionOnDone_, popup = Ref(GetNode())] {
    foundation::MainThreadDispatcher::Enqueue([done, popup] {
      if (done) done();
      if (popup) popup->Destroy(0.5f);
    });
  });
}

}  // namespace ks::garage
