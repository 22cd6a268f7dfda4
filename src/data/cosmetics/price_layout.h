#pragma once

#include "data/items/item_data.h"

namespace ks::data {

/// Deals prices down a list: every third item for videos, the last 15 % by level, the rest for cash.
class PriceLayout {
 public:
  enum class Growth {
    Rising,  ///< Each cash item costs more than the one before, and later videos cost two.
    Flat,    ///< One cash price, and one video.
  };

  PriceLayout(int itemCount, int priceBase, Growth growth)
      : itemCount_(itemCount), priceBase_(priceBase), growth_(growth) {}

  /// Call it in list order.
  void Price(ItemData& item, int position);

 private:
  int itemCount_;
  int priceBase_;
  Growth growth_;
  int softItems_ = 0;
  int adItems_ = 0;
};

/// `look` says what the item's resources turned out to be.
void LogPrice(const ItemData& item, std::string_view look);

}  // namespace ks::data
