/*
 * Builds the paths of a rider's picture and model from its id, and prices the passengers.
 */
#include "data/cosmetics/characters.h"

#include "data/items/item_resource.h"

namespace ks::data {

SpriteRef CharacterData::Thumbnail() const {
  return LoadItemResource<Sprite>(*this, resoucePath, ToUpper(id) + "_thumb", LogLevel::Warning);
}

TemplateRef CharacterData::GetTemplate() const { return Resources::Load<Template>(resoucePath + "/" + id); }

void CharacterFriendDatas::ForceData() {
  if (list.empty()) return;
  // The first passenger is only unlocked here; ResetData is what grants it.
  list.front().price = 0;
  list.front().isUnlocked = true;
  LayOutPrices(1, PriceLayout::Growth::Rising);
}

}  // namespace ks::data
