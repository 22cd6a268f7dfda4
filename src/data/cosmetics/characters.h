#pragma once

#include <string>

#include "data/cosmetics/priced_datas.h"
#include "engine/core/color.h"

namespace ks::data {

/// A rider.
class CharacterData : public ItemData {
 public:
  std::string resoucePath = "Characters";

  /// At "folder/ID_thumb", the id in upper case. A missing one is a warning.
  SpriteRef Thumbnail() const;
  /// At "folder/id". Null without a word when missing: the passenger "none" has no model.
  TemplateRef GetTemplate() const;
};

/// A passenger.
class CharacterDataFriend : public CharacterData {};

template <class T>
class RiderDatas : public PricedDatas<T> {
 public:
  RiderDatas() : PricedDatas<T>(500) {}
  /// Leaves the player with the first rider.
  void ResetData() override {
    PricedDatas<T>::ResetData();
    if (this->list.empty()) return;
    this->list.front().Grant();
    this->list.front().isSelected = true;
  }
};

class CharacterDatas : public RiderDatas<CharacterData> {};

class CharacterFriendDatas : public RiderDatas<CharacterDataFriend> {
 public:
  /// The first item is free.
  void ForceData() override;
};

/// Something for a rider to wear.
class WearData : public ItemData {
 public:
  SpriteRef thumbnail;
  Rgba thumbnailColor = kWhite;
  TemplateRef objectTemplate;
};

class HatData : public WearData {};
class OutfitData : public WearData {};
class HatDatas : public ItemDatas<HatData> {};
class OutfitDatas : public ItemDatas<OutfitData> {};

}  // namespace ks::data
