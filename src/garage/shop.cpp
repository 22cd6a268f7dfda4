/*
 * Holds the steps that the garage's purchases share: checking and taking cash, counting rewarded
 * videos, and choosing the button that suits an item. For video items, isOwnerPay is the progress
 * and price is the number of videos needed, so CreditVideo and VideosWatched must read the same
 * two fields.
 */
#include "garage/shop.h"

#include "ads/ads_manager.h"
#include "data/currency_manager.h"
#include "data/hub/data_manager.h"
#include "garage/optional_widgets.h"
#include "widgets/ui_toast.h"

namespace ks::garage {

using data::CurrencyManager;
using data::DataManager;

bool CanAfford(int price) { return CurrencyManager::TotalSoft() >= price; }

void ShowNotEnoughNotice() { widgets::UIToast::ShowNotice("Not enought " + CurrencyManager::SoftName()); }

// Nothing is deducted on failure, so callers can simply stop when this gives false.
bool TryPay(int price) {
  if (!CanAfford(price)) {
    ShowNotEnoughNotice();
    return false;
  }
  CurrencyManager::AddSoft(-price);
  return true;
}

void WatchVideo(Component& owner, const std::string& itemId, Callback onWatched) {
  const auto onEvent = [owner = Ref(owner), onWatched = std::move(onWatched)](ads::AdEvent event,
                                                                              ads::AdType) {
    // Other ad events pass without effect, and the owner is checked now because it may have gone
    // while the video played.
    if (event == ads::AdEvent::ShowSuccess && owner) onWatched();
  };
  ads::AdsManager::ShowVideoReward(onEvent, owner.GetNode().Name(), itemId);
}

// Counts first and compares after: with a price of 3 and 2 already counted, this video gives true.
bool CreditVideo(ItemData& item) { return ++item.isOwnerPay >= item.price; }

std::string VideosWatched(const ItemData& item) { return fmt::format("{}/{}", item.isOwnerPay, item.price); }

void CompletePurchase() {
  DataManager::UserData()->SetLevelPoint(0.f);
  DataManager::Save();
}

// Ownership is set before CompletePurchase, so that its save includes the bike.
void HandOverBike(data::VehicleBase& bike) {
  DataManager::VehicleDatas()->SetOwner(bike);
  CompletePurchase();
}

data::VehicleBase& CurrentBike() { return *DataManager::VehicleDatas()->Current(); }

void BuyButtons::Offer(Ref<ItemData> item) const {
  const bool forSale = item && !item->isOwner;
  const bool forCash = forSale && item->currencyType == CurrencyType::Soft;
  const bool forVideos = forSale && item->currencyType == CurrencyType::Ad;
  SetShown(buttonBuySoft, forCash);
  SetShown(buttonBuyAds, forVideos);
  // A currency that is neither cash nor videos leaves just the lock.
  SetShown(buttonLock, forSale && !forCash && !forVideos);
  if (forCash) SetLabel(buttonBuySoftPrice, ToText(item->price));
  // A price of 1 reads "FREE", though it still takes one video; a price of 5 with two seen reads
  // "WATCH 2/5".
  if (forVideos) SetLabel(buttonBuyAdsPrice, item->price < 2 ? "FREE" : "WATCH " + VideosWatched(*item));
}

}  // namespace ks::garage
