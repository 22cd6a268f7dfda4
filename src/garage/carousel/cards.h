#pragma once

#include "garage/item_tile.h"

namespace ks::garage {

/// A card of a carousel or an offer: an item with its name and its price. Each widget is optional.
class ItemCard : public ItemTile {
 public:
  using DataEvent = Signal<ItemCard&>;

  float contentScaleOnSelect = 1.1f;
  float contentScaleOnUnSelect = 0.9f;
  Ref<Image> checkmark;
  Ref<Text> nameLabel;
  Ref<Node> priceGroup;
  Ref<Image> priceIcon;
  Ref<Text> priceLabel;
  SpriteRef level, hard, soft, ad;
  DataEvent OnSelected;

  virtual void Init(Ref<ItemData> item);
  void Fill() override;

 protected:
  void OnWake() override;

 private:
  void FillPrice();
  void AnimateSelection(bool selected) override;
  void ReportSelection() override { OnSelected(*this); }
};

template <class T>
class UISelectItemBase : public ItemCard {
 public:
  Ref<T> Item() const { return data.As<T>(); }
};

/// A card that holds its picture only while it is active.
template <class T>
class UISelectLook : public UISelectItemBase<T> {
 public:
  void Fill() override {
    ItemCard::Fill();
    ShowPicture(true);
  }

 private:
  void OnEnable() override { ShowPicture(true); }
  void OnDisable() override { ShowPicture(false); }
  void ShowPicture(bool shown);
};

class UISelectPaint : public UISelectLook<data::PaintBase> {};
class UISelectWheel : public UISelectLook<data::WheelBase> {};

class UISelectVehicle : public UISelectItemBase<data::VehicleBase> {
 public:
  Ref<Text> rank, textType;
  Ref<Image> star;
  std::vector<SpriteRef> stars;  ///< From one star up.
  // For the offers.
  Ref<Button> buySoft, buyAds;
  Ref<Text> buySoftPrice, buyAdsPrice;

  void Fill() override;
};

}  // namespace ks::garage
