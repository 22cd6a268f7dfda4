/*
 * Picks one of three currencies from an item's place in the list, and its price from how many cash
 * or video items came before it.
 */
#include "data/cosmetics/price_layout.h"

#include "engine/core/log.h"
#include "engine/core/scalar.h"

namespace ks::data {
namespace {

constexpr float kLevelItemsFrom = 0.85f;  // Share of the list.
constexpr int kAdItemEvery = 3;

}  // namespace

void PriceLayout::Price(ItemData& item, int position) {
  const bool flat = growth_ == Growth::Flat;
  // With a base of 100, rising cash prices run 100, 200, 400, 600. Level items don't advance the
  // count, so they all share the next price in that row.
  const int risingPrice = priceBase_ * std::max(2 * softItems_, 1);
  if (kLevelItemsFrom * static_cast<float>(itemCount_) <= static_cast<float>(position)) {
    item.currencyType = CurrencyType::Level;
    item.price = risingPrice;
  } else if (position % kAdItemEvery != 0) {
    item.currencyType = CurrencyType::Soft;
    item.price = flat ? priceBase_ : risingPrice;
    ++softItems_;
  } else {
    item.currencyType = CurrencyType::Ad;
    item.price = flat ? 1 : Clamp(adItems_, 1, 2);
    ++adItems_;
  }
}

void LogPrice(const ItemData& item, std::string_view look) {
  Log::Info("{} price: {} - {} {}", item.name, item.price, item.currencyType, look);
}

}  // namespace ks::data
