/*
 * Reads bikes and item packs, and checks the ids they mention against the catalogues loaded so
 * far. A bike is read in three steps, its own fields, its upgrades and its slots, and the first
 * failed check abandons the read. The catalogues in `known` must be loaded beforehand, since they
 * are dereferenced without a test.
 */
#include "data/authoring/readers.h"

namespace ks::data {
namespace {

constexpr int kFewestStars = 2;
constexpr int kMostStars = 5;

void ReadUpgrades(Entry& entry, VehicleBase& bike) {
  entry.Each("upgrade", bike.upgrade, [&bike](Entry& upgradeEntry, UpgradeItem& upgrade) {
    upgradeEntry.StoredFields(upgrade);
    // `Each` has already appended the upgrade, so it is the last of the list, as CheckId expects.
    CheckId(upgradeEntry, bike.upgrade);
    upgradeEntry.Check(upgrade.maxLevel >= 1, "maxLevel is below 1");
    // A valueBase of 10 with a valueMax of 10 fails: the value has to grow, not merely hold.
    upgradeEntry.Check(upgrade.valueBase > 0.f && upgrade.valueMax > upgrade.valueBase,
                       "the value must rise from above 0");
    upgradeEntry.Check(upgrade.priceBase > 0 && upgrade.priceStep >= 0, "every step must cost something");
  });
  // Further upgrades may be listed, but these four are required.
  for (const std::string_view id : {kTopSpeedUpgrade, kAccelerationUpgrade, kBrakeUpgrade, kNitroUpgrade}) {
    entry.Check(FindById(bike.upgrade, id), fmt::format("the upgrade {} is missing", id));
  }
}

void ReadSlots(Entry& slots, VehicleBase& bike, const Catalogues& known) {
  const auto readSlot = [&](std::string_view slotId, const auto& catalogue) {
    std::string chosen;
    slots(slotId, chosen);
    // Only the body colour may hold a colour as text in place of an item's id. In the other slots
    // a missing member fails too, as `chosen` stays empty and CheckId lets no item have an empty
    // id.
    const bool isColorText = slotId == kBodyColorSlot && Rgba::Parse(chosen);
    slots.Check(isColorText || catalogue->TryGetById(chosen),
                fmt::format("{} names no item: \"{}\"", slotId, chosen));
    bike.specialList.push_back({std::string(slotId), chosen});
  };
  readSlot(kBodyColorSlot, known.bodyColorDatas);
  readSlot(kSmokeColorSlot, known.smokeColors);
  readSlot(kBodyDecalSlot, known.bodyDecalDatasAsset);
  readSlot(kLazangColorSlot, known.lazangColorDatas);
  readSlot(kTireTextureSlot, known.tireTextureDatas);
  readSlot(kUnderglowColorSlot, known.underglowColors);
  readSlot(kCharacterMainSlot, known.characterDatas);
  readSlot(kCharacterFriendSlot, known.characterFriendDatas);
}

void ReadBike(Entry& entry, VehicleBase& bike, const Catalogues& known) {
  // The rank goes through SetRank, so it is read into a local first.
  std::string rank;
  entry("rank", rank);
  bike.SetRank(rank);
  entry("star", bike.star);
  entry("rankColor", bike.rankColor);
  entry("detail", bike.detail);
  entry.Check(bike.star >= kFewestStars && bike.star <= kMostStars, "a bike has 2 to 5 stars");
  // The file gives the colour without its #, so "ff8800" is tested as "#ff8800".
  entry.Check(Rgba::Parse("#" + bike.rankColor).has_value(), "rankColor is not a colour");
  // A save cannot take a bike away, so the first-run offer could never swap this one.
  entry.Check(!bike.isOwner && !bike.isSelected, "no bike may start as owned or selected");
  ReadUpgrades(entry, bike);
  const Json* slots = entry.Take("slots");
  // Stops a bike without slots here, before the null pointer is dereferenced.
  entry.Check(slots, "the slots are missing");
  // An entry of its own, so that a misspelt slot name is rejected as an unknown member.
  Entry::Read(*slots, [&](Entry& slotsEntry) { ReadSlots(slotsEntry, bike, known); });
}

Ref<ItemData> Find(const ItemPack::Data& item, const Catalogues& known) {
  switch (item.itemType) {
    case ItemPackType::Bike: return known.vehicleDatas->TryGetById(item.id);
    case ItemPackType::BodyColor: return known.bodyColorDatas->TryGetById(item.id);
    case ItemPackType::SmokeColor: return known.smokeColors->TryGetById(item.id);
    case ItemPackType::UnderglowColor: return known.underglowColors->TryGetById(item.id);
    case ItemPackType::CharacterMain: return known.characterDatas->TryGetById(item.id);
    case ItemPackType::CharacterFriend: return known.characterFriendDatas->TryGetById(item.id);
    case ItemPackType::TireTexture: return known.tireTextureDatas->TryGetById(item.id);
  }
  // A type with no case above finds nothing, which ReadPacks reports as an error.
  return {};
}

}  // namespace

void ReadBikes(Entry& file, VehicleDatas& bikes, const Catalogues& known) {
  file.Each("rankColors", bikes.rankColors, [](Entry& entry, VehicleData::RankColor& rank) {
    entry("rank", rank.rank);
    entry("description", rank.description);
    entry("color", rank.color);
  });
  file.Check(!bikes.rankColors.empty(), "rankColors is empty");
  ReadItems(file, bikes, [&known](Entry& entry, VehicleBase& bike) { ReadBike(entry, bike, known); });
}

void ReadPacks(Entry& file, ItemPackDatas& packs, const Catalogues& known) {
  std::string folder;
  file("resoucePath", folder);
  ReadItems(file, packs, [&](Entry& packEntry, ItemPack& pack) {
    pack.resoucePath = folder;
    packEntry.Each("items", pack.items, [&known](Entry& entry, ItemPack::Data& item) {
      entry("id", item.id);
      entry("itemType", item.itemType);
      entry.Check(Find(item, known) != nullptr, fmt::format("there is no such {}", item.itemType));
    });
    packEntry.Check(!pack.items.empty(), "the pack is empty");
  });
}

}  // namespace ks::data
