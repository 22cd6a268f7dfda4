/*
 * Puts up a repair offer for a wrecked bike and reports to the caller how it ended. The first Show
 * fixes the price, packs the request into an Offer and hands callbacks holding copies of it to the
 * second Show, which fills the one shared popup. A click hides the popup and passes the chosen
 * action along to run with the hiding. Both ways of paying check the game state again, since the
 * run may have ended meanwhile.
 */
#include "hud/popups/popup_crashed_up.h"

#include <algorithm>

#include "ads/ads_manager.h"
#include "bike/character/character_controller.h"
#include "bike/character/gameplay_utilities.h"
#include "bike/character/vehicle_stats_component.h"
#include "data/currency_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/state/game_state_manager.h"
#include "hud/ad_requests.h"
#include "widgets/ui_toast.h"

namespace ks::hud {
namespace {

using ads::AdsManager;
using data::CurrencyManager;
using foundation::UIAnimStatus;
using RepairResult = PopupCrashedUp::RepairResult;

// Copied into each callback, so it outlives the call to Show and the popup's next use.
struct Offer {
  PopupCrashedUp::RepairCallback onDone;
  std::string placement;
  std::string modeSuffix;
  int price = 0;

  void Report(RepairResult result) const { ads::Answer(onDone, result); }
};

/// Where no video can be had, the cash button is the only way back on the road, so it asks no more than the
/// player holds: a wreck never strands anyone.
int CashPrice(int fullPrice) {
  if (AdsManager::CanShowVideoReward()) return fullPrice;
  // With a full price of 500 and 120 in hand the price is 120, and a balance below zero gives 0.
  // The full price must not be negative, as clamp needs ordered bounds.
  return std::clamp(CurrencyManager::TotalSoft(), 0, fullPrice);
}

void RepairByVideo(const Offer& offer) {
  // If the run is ending, no video starts and no Success or Failed is reported.
  if (!PopupCrashedUp::RepairCondition()) return;
  AdsManager::ShowVideoReward(
      [offer](ads::AdEvent event, ads::AdType) {
        // Any event other than ShowSuccess counts as Failed, so only a successful showing earns
        // the repair.
        offer.Report(event == ads::AdEvent::ShowSuccess ? RepairResult::Success : RepairResult::Failed);
      },
      offer.placement, "repair_car_popup" + offer.modeSuffix);
}

void RepairByCash(const Offer& offer) {
  if (!PopupCrashedUp::RepairCondition()) return;
  // The price was fixed when the popup opened, so the balance is compared again before anything is
  // taken.
  if (CurrencyManager::TotalSoft() < offer.price)
    return widgets::UIToast::ShowNotice("Not enought " + CurrencyManager::SoftName());
  CurrencyManager::AddSoft(-offer.price);
  AdsManager::ShowInterstitial(PayIfRewarded(), offer.placement, "repair_car_popup_" + offer.modeSuffix);
  // Success is reported without waiting for the interstitial's callback, since the cash has been
  // taken by now.
  offer.Report(RepairResult::Success);
}

}  // namespace

void PopupCrashedUp::OnWake() {
  instance = this;
  anim = GetNode().Get<foundation::UIAnim>();
  anim->OnAnimStatusChanged.Add(this, [](UIAnimStatus status) {
    // True from the start of opening, and false again once the status moves on to anything else,
    // so the flag does not wait for a closing animation to end.
    IsShowing = status == UIAnimStatus::IsShowing || status == UIAnimStatus::IsShow;
  });
}

bool PopupCrashedUp::RepairCondition() {
  using enum foundation::GameState;
  const auto state = foundation::GameStateManager::CurrentState();
  return state != WaitGameOver && state != WaitComplete && state != GameOver && state != Complete;
}

void PopupCrashedUp::Show(bike::ICharacterController& controller, std::string placement,
                          RepairCallback OnDone) {
  if (*IsShowing || !RepairCondition()) return;
  const bike::VehicleStatsComponent& stats = controller.VehicleStats();
  // The price is worked out once, so the label on the button and the sum charged agree.
  const Offer offer{std::move(OnDone), std::move(placement), GameModeSuffix(),
                    CashPrice(bike::GameplayUtilities::GetRepairPrice(stats.HpPercent(), stats.id))};
  Show(
      "SERIOUSLY DAMAGED!", "<i>WATCH VIDEO ADS TO FREE REPAIR!</i>", {}, [offer] { RepairByVideo(offer); },
      fmt::format("-{} $", offer.price), [offer] { RepairByCash(offer); },
      [offer] { offer.Report(RepairResult::Cancel); });
}

void PopupCrashedUp::Show(std::string_view title, std::string_view message, std::string_view,
                          Callback confirmAction, std::string_view contentCancelButton, Callback cancelAction,
                          Callback onHide) {
  if (!instance) return Log::Error("There is no repair popup");
  PopupCrashedUp& popup = **instance;
  popup.title->SetText(title);
  popup.message->SetText(message);
  popup.repairByAdsButtonContent->SetText("FREE");
  popup.HideOnClick(*popup.repairByAdsButton, std::move(confirmAction));
  // Either a label or an action is enough to show the cash button. It is set on every call because
  // the popup is reused.
  popup.repairByCashButton->GetNode().SetActive(cancelAction || !contentCancelButton.empty());
  popup.repairByCashButtonContent->SetText(contentCancelButton);
  popup.HideOnClick(*popup.repairByCashButton, std::move(cancelAction));
  popup.anim->Show({}, {}, std::move(onHide));
}

void PopupCrashedUp::HideOnClick(Button& button, Callback then) {
  // Without this, actions from earlier offers would run as well. It removes every listener on the
  // button, including any added elsewhere.
  button.onClick.Clear();
  button.onClick.Add(this, [this, then = std::move(then)] { anim->Hide(then); });
}

}  // namespace ks::hud
