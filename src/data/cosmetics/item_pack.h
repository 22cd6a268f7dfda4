#pragma once

#include <string>
#include <vector>

#include "data/cosmetics/cosmetics.h"
#include "data/items/item_datas.h"
#include "engine/core/enum.h"

namespace ks::data {

KS_ENUM(ItemPackType, Bike, BodyColor, SmokeColor, UnderglowColor, CharacterMain, CharacterFriend,
        TireTexture);

/// A bike with looks and riders to go with it.
class ItemPack : public ItemBase {
 public:
  struct Data {
    std::string id;
    ItemPackType itemType = ItemPackType::Bike;
  };

  std::vector<Data> items;
};

/// Packs are locked at every launch. The garage works out which are owned, from what they hold.
class ItemPackDatas : public ItemDatas<ItemPack> {
 public:
  void LockAll() {
    for (ItemPack& pack : list) pack.isOwner = pack.isUnlocked = false;
  }
  /// Every pack costs one video.
  void ForceData() {
    LockAll();
    for (ItemPack& pack : list) {
      pack.currencyType = CurrencyType::Ad;
      pack.price = 1;
    }
  }
  void ResetData() override {
    ItemDatas::ResetData();
    UpdateIndex();
    ForceData();
  }
};

}  // namespace ks::data
