/*
 * Resolves what a bike's slots name into catalogue items and puts those on a model. Each slot's
 * method looks up its item through ItemInSlot; SetOptionsChanged first repairs the rider's slot,
 * then hands the items to the model's IBikeLooks. Looking up is not free of effects: on an owned
 * bike it marks the item as owned too.
 */
#include "data/bikes/vehicle_base.h"

#include "data/bikes/bike_looks.h"
#include "data/hub/data_manager.h"
#include "data/items/item_resource.h"
#include "engine/scene/node.h"

namespace ks::data {
namespace {

bool NamesItem(const SpecialItem* slot) { return slot && !slot->templateName.empty(); }

// None while the catalogue is missing or empty. A slot without a name falls back to the first
// item. Slots hold ids in lower case, and an item's name is its id in upper case, hence ToUpper:
// "gold" finds "GOLD".
template <class Catalogue>
auto ItemInSlot(const VehicleBase& bike, const SpecialItem* slot, Ref<Catalogue> catalogue) {
  decltype(catalogue->Current()) item;
  if (!catalogue || catalogue->list.empty()) return item;
  item = NamesItem(slot) ? catalogue->GetByname(ToUpper(slot->templateName)) : catalogue->list.front();
  if (bike.isOwner) item->isOwner = true;
  return item;
}

/// 1 for a bike without upgrades, so that such a bike counts as fully upgraded.
int SumOver(const std::vector<UpgradeItem>& upgrades, int UpgradeItem::* level) {
  if (upgrades.empty()) return 1;
  int sum = 0;
  for (const UpgradeItem& item : upgrades) sum += item.*level;
  return sum;
}

}  // namespace

TemplateRef VehicleBase::GetTemplate() const { return LoadItemResource<Template>(*this, resoucePath, id); }

SpriteRef VehicleBase::Thumbnail() const {
  return LoadItemResource<Sprite>(*this, resoucePath, ToUpper(id) + "_thumb");
}

// Logs the complaint and still returns none, so the caller has to test the result.
Ref<UpgradeItem> VehicleBase::FixedUpgrade(std::string_view upgradeId, std::string_view complaint) {
  const Ref<UpgradeItem> item = GetUpgrade(upgradeId);
  if (!item) Log::Write(LogLevel::Error, complaint);
  return item;
}

int VehicleBase::TotalUpgradeLevel() const { return SumOver(upgrade, &UpgradeItem::currentLevel); }

int VehicleBase::TotalMaxUpgradeLevel() const { return SumOver(upgrade, &UpgradeItem::maxLevel); }

Ref<PaintBase> VehicleBase::PaintTemplate() {
  const Ref<PaintDatas> paints = DataManager::BodyColorDatas();
  if (!paints || paints->list.empty()) return {};
  const SpecialItem* slot = Paint();
  // GetByname may answer with another item for a name it does not know, so the ids are compared.
  // For a slot such as "#ff8800" an unowned bike gets none, and SetOptionsChanged passes the text
  // on as a colour; an owned bike gets the first paint instead.
  if (NamesItem(slot) && paints->GetByname(ToUpper(slot->templateName))->id != ToLower(slot->templateName)) {
    if (!isOwner) return {};
    slot = nullptr;
  }
  return ItemInSlot(*this, slot, paints);
}

Ref<SmokeColor> VehicleBase::SmokeColorTemplate() {
  return ItemInSlot(*this, SmokeColor(), DataManager::SmokeColorDatas());
}

Ref<DecalBase> VehicleBase::BodyDecalTemplate() {
  return ItemInSlot(*this, BodyDecal(), DataManager::BodyDecalDatas());
}

Ref<LazangColor> VehicleBase::LazangPaintTemplate() {
  return ItemInSlot(*this, LazangPaint(), DataManager::LazangColorDatas());
}

Ref<TireTexture> VehicleBase::TireTextureTemplate() {
  return ItemInSlot(*this, TireTexture(), DataManager::TireTextureDatas());
}

Ref<UnderglowColor> VehicleBase::UnderglowColorTemplate() {
  return ItemInSlot(*this, UnderglowColor(), DataManager::UnderglowDatas());
}

Ref<CharacterData> VehicleBase::CharacterMainTemplate() {
  return ItemInSlot(*this, CharacterMain(), DataManager::CharacterDatas());
}

Ref<CharacterDataFriend> VehicleBase::CharacterFriendTemplate() {
  return ItemInSlot(*this, CharacterFriend(), DataManager::CharacterFriendDatas());
}

void VehicleBase::ValidateOptions() {
  SpecialItem* slot = CharacterMain();
  if (!slot) return;
  const Ref<CharacterData> rider = CharacterMainTemplate();
  // A rider was found, so the list is not empty and front() is valid. The change is written to the
  // bike's own slot, so later lookups see it.
  if (rider && !rider->GetTemplate()) slot->templateName = DataManager::CharacterDatas()->list.front().id;
}

void VehicleBase::SetOptionsChanged(Node& go) {
  ValidateOptions();
  const Ref<IBikeLooks> looks = go.Get<IBikeLooks>();
  if (!looks) return;
  // A slot that the bike lacks leaves that part of the model as it is.
  if (const SpecialItem* slot = Paint()) {
    if (const Ref<PaintBase> paint = PaintTemplate()) {
      looks->OnBodyColorChanged(paint);
    } else {
      looks->OnBodyColorChanged(slot->templateName);
    }
  }
  if (SmokeColor()) looks->OnSmokeColorChanged(SmokeColorTemplate());
  if (BodyDecal()) looks->OnBodyDecalChanged(BodyDecalTemplate());
  if (LazangPaint()) looks->OnLazangColorChanged(LazangPaintTemplate());
  if (TireTexture()) looks->OnTireTextureChanged(TireTextureTemplate());
  if (UnderglowColor()) looks->OnUnderglowChanged(UnderglowColorTemplate());
  if (CharacterMain()) looks->OnCharacterMainChanged(CharacterMainTemplate());
  if (CharacterFriend()) looks->OnCharacterFriendChanged(CharacterFriendTemplate());
}

void VehicleBase::SetListener(Node& go, bool value) const {
  for (const Ref<ICatalogueListener>& listener : go.GetAll<ICatalogueListener>())
    listener->SetIsListener(value);
}

}  // namespace ks::data
