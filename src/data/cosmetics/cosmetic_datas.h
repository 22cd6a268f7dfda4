#pragma once

#include "data/cosmetics/cosmetics.h"
#include "data/cosmetics/priced_datas.h"

namespace ks::data {

class PaintDatas : public PricedDatas<PaintBase> {
 public:
  PaintDatas() : PricedDatas(2000) {}
  void ForceData() override { LayOutPrices(0, PriceLayout::Growth::Flat); }
};

class LazangColorDatas : public PricedDatas<LazangColor> {
 public:
  LazangColorDatas() : PricedDatas(100) {}
};

class SmokeColorDatas : public PricedDatas<SmokeColor> {
 public:
  SmokeColorDatas() : PricedDatas(100) {}
};

class UnderglowColorDatas : public PricedDatas<UnderglowColor> {
 public:
  UnderglowColorDatas() : PricedDatas(100) {}
  /// The first item is free and owned.
  void ForceData() override;
};

template <class T>
class TextureDatas : public PricedDatas<T> {
 public:
  TextureDatas() : PricedDatas<T>(100) {}
  /// For authoring: names each item after its texture, whose file is called by the item's id.
  void UpdateByTextures() {
    for (T& item : this->list) {
      if (item.GetTexture()) item.name = item.id;
    }
  }
};

class BodyDecalDatas : public TextureDatas<DecalBase> {};
class TireTextureDatas : public TextureDatas<TireTexture> {};

class WheelDatas : public PricedDatas<WheelBase> {
 public:
  WheelDatas() : PricedDatas(250) {}
  /// Wheel ids are authored, so there is nothing to derive.
  void UpdateIdByTemplate() {}

 private:
  std::string DescribeLook(const WheelBase& item) const override;
};

class GlassDatas : public ItemDatas<GlassBase> {
 public:
  void ResetData() override;
  /// For authoring: names each item after its material.
  void UpdateByMaterial();
};

}  // namespace ks::data
