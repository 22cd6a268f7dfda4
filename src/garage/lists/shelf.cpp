/*
 * Lets the lists work on any catalogue without knowing its item type. Each tab maps to one
 * constant CatalogueShelf, built from a function that returns the catalogue and, for what goes
 * into a bike's slot, a member function that returns the slot. The shelves hold no state: the
 * catalogue and the current bike are looked up on each call, so they follow a change of bike.
 */
#include "garage/lists/shelf.h"

#include "data/hub/data_manager.h"

namespace ks::garage {
namespace {

using data::DataManager;
using data::VehicleBase;

template <auto Catalogue, auto SlotOf = nullptr>
class CatalogueShelf : public Shelf {
  using Item = typename decltype(Catalogue()->list)::value_type;

  std::vector<Ref<ItemData>> Items() const override {
    return {Catalogue()->list.begin(), Catalogue()->list.end()};
  }
  // Tests the item's type, not whether the list contains it. Select and Announce cast by reference
  // and throw std::bad_cast on another type, so an item of unsure origin is checked here first.
  bool Holds(const ItemData& item) const override { return dynamic_cast<const Item*>(&item) != nullptr; }
  Ref<ItemData> GetById(std::string_view id) const override { return Catalogue()->GetById(id); }
  void Select(ItemData& item) const override { Catalogue()->SetCurrent(dynamic_cast<Item&>(item)); }
  void Announce(ItemData& item) const override { Catalogue()->SetChanged(dynamic_cast<Item&>(item)); }
  data::SpecialItem* Slot() const override {
    if constexpr (std::is_null_pointer_v<decltype(SlotOf)>) {
      return nullptr;
    } else {
      return (CurrentBike().*SlotOf)();
    }
  }
};

template <auto... Arguments>
const CatalogueShelf<Arguments...> kShelf;

}  // namespace

const Shelf& Shelf::Of(TabType tab) {
  switch (tab) {
    case TabType::Vehicle: return kShelf<DataManager::VehicleDatas>;
    case TabType::Character: return kShelf<DataManager::CharacterDatas, &VehicleBase::CharacterMain>;
    case TabType::CharacterFriend:
      return kShelf<DataManager::CharacterFriendDatas, &VehicleBase::CharacterFriend>;
    case TabType::BodyColor: return kShelf<DataManager::BodyColorDatas, &VehicleBase::Paint>;
    case TabType::BodyDecal: return kShelf<DataManager::BodyDecalDatas, &VehicleBase::BodyDecal>;
    case TabType::LazangColor: return kShelf<DataManager::LazangColorDatas, &VehicleBase::LazangPaint>;
    case TabType::TireTexture: return kShelf<DataManager::TireTextureDatas, &VehicleBase::TireTexture>;
    case TabType::SmokeColor: return kShelf<DataManager::SmokeColorDatas, &VehicleBase::SmokeColor>;
    case TabType::UnderglowColor: return kShelf<DataManager::UnderglowDatas, &VehicleBase::UnderglowColor>;
    case TabType::Itempacks: break;
  }
  return kShelf<DataManager::ItemPackDatas>;
}

const Shelf& Shelf::Of(data::ItemPackType entry) {
  using enum TabType;
  // Indexed by the entry's numeric value, so the order has to follow ItemPackType and the value
  // must lie in 0 to 6; a 2, for example, gives the SmokeColor shelf.
  constexpr TabType kTabs[] = {Vehicle,   BodyColor,       SmokeColor, UnderglowColor,
                               Character, CharacterFriend, TireTexture};
  return Of(kTabs[static_cast<int>(entry)]);
}

}  // namespace ks::garage
