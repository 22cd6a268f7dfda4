#pragma once

#include <map>

#include "data/cosmetics/item_pack.h"
#include "garage/shop.h"

namespace ks::garage {

enum class TabType {
  Vehicle,
  Character,
  BodyColor,
  BodyDecal,
  LazangColor,
  TireTexture,
  SmokeColor,
  UnderglowColor,
  CharacterFriend,
  Itempacks
};

/// Which tabs the showroom's bike has any use for.
using TabShowable = std::map<TabType, bool>;

/// The catalogue behind a tab, and the current bike's slot for it, whatever the type of its items.
class Shelf {
 public:
  virtual ~Shelf() = default;

  static const Shelf& Of(TabType tab);
  static const Shelf& Of(data::ItemPackType entry);

  virtual std::vector<Ref<ItemData>> Items() const = 0;
  virtual bool Holds(const ItemData& item) const = 0;
  /// Falls back to the catalogue's current item.
  virtual Ref<ItemData> GetById(std::string_view id) const = 0;
  /// Makes it the catalogue's current item.
  virtual void Select(ItemData& item) const = 0;
  /// Has the showroom show it.
  virtual void Announce(ItemData& item) const = 0;
  /// Null for bikes and packs, and for a bike that lacks the slot.
  virtual data::SpecialItem* Slot() const = 0;

  /// Writes it into the current bike's slot.
  void Fit(const ItemData& item) const {
    if (data::SpecialItem* slot = Slot()) slot->templateName = item.id;
  }
};

}  // namespace ks::garage
