/*
 * Pays currency for a watched video. Enabling the button works out the amount, a click starts the
 * video, and its callback pays, counts the grant and hides the button once maxInSession is
 * reached.
 */
#include "ads/ui/button_watch_ad_to_get_currency.h"

#include "ads/ads_manager.h"
#include "data/currency_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ks::ads {

void ButtonWatchAdToGetCurrency::OnWake() {
  if (!button) button = GetNode().Get<Button>();
  // Drops the handlers added in code before this point, so that a click does not do more than
  // start the video.
  button->onClick.Clear();
  button->onClick.Add(this, &ButtonWatchAdToGetCurrency::GetByAd);
  if (!currencyFrom && GetNode().ChildCount() > 0) currencyFrom = GetNode().Child(0);
}

void ButtonWatchAdToGetCurrency::UpdateRewardLabel() {
  // A base of 100 gives 100 when five grants are allowed, and 200 when there is just one.
  reward = AdsManager::SoftCurrencyByReward() * (maxInSession <= 1 ? 2 : 1);
  if (rewardLabel) rewardLabel->SetText("+" + ToText(reward));
}

void ButtonWatchAdToGetCurrency::GetByAd() {
  using foundation::CurrencyType;
  // Whatever is not Hard is paid as Soft.
  const CurrencyType paidIn = currency == CurrencyType::Hard ? CurrencyType::Hard : CurrencyType::Soft;
  // The player has earned it even if the button is gone by the end of the video.
  const auto pay = [self = Ref(this), amount = reward, paidIn, from = currencyFrom](AdEvent event, AdType) {
    // The amount was copied at the click, so a later UpdateRewardLabel does not change what this
    // video pays.
    if (event != AdEvent::ShowSuccess) return;
    if (self) ++self->totalInSession;
    data::CurrencyManager::Add(amount, paidIn, from, {}, true, true);
    if (!self) return;
    self->CheckTotalInSession();
    Answer(self->OnGetSuccess);
  };
  AdsManager::ShowVideoReward(pay, placement, GetNode().Name());
}

}  // namespace ks::ads
