#pragma once

#include "data/bikes/vehicle_base.h"
#include "engine/engine.h"
#include "engine/ui/fwd.h"

/// What all the garage's ways of buying have in common.
namespace ks::garage {

using data::ItemData;
using foundation::CurrencyType;

bool CanAfford(int price);
void ShowNotEnoughNotice();
/// Takes the price and saves; or, if the player is short of it, says so and gives false.
bool TryPay(int price);

/// Asks for a rewarded video, and runs `onWatched` only if it is watched to its end and `owner` still lives.
void WatchVideo(Component& owner, const std::string& itemId, Callback onWatched);
/// Counts one video towards an item. True when that completes its price.
bool CreditVideo(ItemData& item);
/// "2/5"
std::string VideosWatched(const ItemData& item);

/// After any purchase the computer riders start easy again, and the game is saved.
void CompletePurchase();
/// Makes the bike owned and current, and completes the purchase.
void HandOverBike(data::VehicleBase& bike);
data::VehicleBase& CurrentBike();

/// The buttons of which the one that fits an item is shown.
struct BuyButtons {
  Ref<Button> buttonLock;
  Ref<Button> buttonBuySoft;
  Ref<Text> buttonBuySoftPrice;
  Ref<Button> buttonBuyAds;
  Ref<Text> buttonBuyAdsPrice;

  /// Shows none for no item, or one that is owned.
  void Offer(Ref<ItemData> item) const;
};

}  // namespace ks::garage
