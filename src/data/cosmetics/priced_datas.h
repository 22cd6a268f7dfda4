#pragma once

#include "data/cosmetics/price_layout.h"
#include "data/items/item_datas.h"
#include "engine/core/text.h"

namespace ks::data {

/// A catalogue that can price itself. The game plays with the authored prices; only a reset lays them out.
template <class T>
class PricedDatas : public ItemDatas<T> {
 public:
  int priceBase;

  /// Selects the item with the lower-cased `id`; an unknown one changes nothing.
  void SetCurrentId(std::string_view id) {
    if (const Ref<T> item = this->TryGetById(ToLower(id))) this->SetCurrent(item);
  }

  virtual void ForceData() { LayOutPrices(0, PriceLayout::Growth::Rising); }
  void ResetData() override {
    ItemDatas<T>::ResetData();
    this->UpdateIndex();
    ForceData();
  }

 protected:
  explicit PricedDatas(int defaultPriceBase) : priceBase(defaultPriceBase) {}

  void LayOutPrices(int first, PriceLayout::Growth growth) {
    const int itemCount = static_cast<int>(this->list.size());
    PriceLayout layout(itemCount, priceBase, growth);
    for (int position = first; position < itemCount; ++position) {
      T& item = this->list[position];
      layout.Price(item, position);
      LogPrice(item, DescribeLook(item));
    }
  }
  /// Loads the item's resources, so that a reset also reports those that are missing.
  virtual std::string DescribeLook(const T& item) const { return item.Thumbnail() ? item.id + "_thumb" : ""; }
};

}  // namespace ks::data
