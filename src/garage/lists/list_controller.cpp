/*
 * Decides what picking or buying an item means for each kind of tab. For chooses the controller,
 * AddData collects the records, and UpdateData deals them to the cells, whose picks come back
 * through SetCurrentItem. Owned items are selected in their catalogue, written into the bike's
 * slot where there is one, and saved, while others are only announced for the showroom to preview.
 * A pack does this for its entries, and grants them too once it is owned.
 */
#include "garage/lists/list_controller.h"

#include "data/hub/data_manager.h"

namespace ks::garage {

using data::DataManager;
using data::ItemPack;
using data::VehicleBase;

std::unique_ptr<ListController> ListController::For(TabType tab) {
  switch (tab) {
    case TabType::Vehicle: return std::make_unique<VehicleListController>(tab);
    case TabType::Character:
    case TabType::CharacterFriend: return std::make_unique<CharacterListController>(tab);
    case TabType::BodyDecal:
    case TabType::TireTexture: return std::make_unique<DecalListController>(tab);
    case TabType::Itempacks: return std::make_unique<ItemPackListController>(tab);
    // The four colour tabs end up here: BodyColor, LazangColor, SmokeColor and UnderglowColor.
    default: return std::make_unique<PaintListController>(tab);
  }
}

void ListController::UpdateData(const std::vector<Ref<UIGarageItemBase>>& cells,
                                const UIGarageItemBase::OnSelectedDelegate& onSelected) const {
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i]->OnSelected = onSelected;
    // The lookup throws when there are more cells than records, so the caller sizes the row first,
    // as ReuseUIContent does. The data goes in before Fill, which draws from it.
    cells[i]->data = records_.at(i);
    cells[i]->Fill();
  }
}

int VehicleListController::GetCurrentIndex() const {
  const Ref<data::VehicleDatas> bikes = DataManager::VehicleDatas();
  return bikes && bikes->Current() ? bikes->Current()->index : -1;
}

void VehicleListController::SetCurrentItem(Ref<UIGarageItemBase> cell) {
  const Ref<VehicleBase> bike = cell ? cell->data.As<VehicleBase>() : nullptr;
  if (!bike) return;
  // A repeated pick is not announced again. ForgetCurrentItem resets the comparison, so the next
  // pick counts as new.
  const bool changed = std::exchange(current_, cell) != cell;
  if (bike->isOwner) {
    GetShelf().Select(*bike);
    DataManager::Save();
  }
  if (changed) GetShelf().Announce(*bike);
}

void VehicleListController::HandOver(ItemData& item) {
  DataManager::VehicleDatas()->SetOwner(dynamic_cast<VehicleBase&>(item));
}

int SlotListController::GetCurrentIndex() const {
  const data::SpecialItem* slot = GetShelf().Slot();
  const Ref<ItemData> equipped = slot ? GetShelf().GetById(IdIn(*slot)) : nullptr;
  return equipped ? equipped->index : -1;
}

void SlotListController::SetCurrentItem(Ref<UIGarageItemBase> cell) {
  current_ = cell;
  // Holds keeps an item of another type from the reference casts in Select and Announce, which
  // would throw.
  if (!cell || !cell->data || !GetShelf().Holds(*cell->data)) return;
  ItemData& item = *cell->data;
  if (item.isOwner) {
    Equip(item);
    DataManager::Save();
  }
  GetShelf().Announce(item);
}

// As though the player had picked it once it was owned: the catalogue's selection and the bike's slot both
// name it, so that neither a saved file nor the next change of page takes it back to the one before.
void SlotListController::HandOver(ItemData& item) {
  Equip(item);
  GetShelf().Announce(item);
}

void SlotListController::Equip(ItemData& item) const {
  GetShelf().Select(item);
  GetShelf().Fit(item);
}

void ItemPackListController::Open(Ref<ItemData> reference) {
  currentBikeId_ = reference.As<VehicleBase>() ? reference->id : "";
}

void ItemPackListController::AddData(ItemData& item) {
  ListController::AddData(item);
  SetPackDetail(dynamic_cast<ItemPack&>(item));
}

void ItemPackListController::SetPackDetail(ItemPack& pack) {
  // With four entries of which one is owned, the price is 3: an isOwnerPay of 2 leaves the pack
  // unowned, and 3 grants it. If all four are owned the price is 0, and an isOwnerPay of 0 is
  // already enough.
  pack.price = static_cast<int>(std::ranges::count_if(pack.items, [](const ItemPack::Data& entry) {
    return !Shelf::Of(entry.itemType).GetById(entry.id)->isOwner;
  }));
  if (pack.isOwnerPay >= pack.price) pack.Grant();
}

void ItemPackListController::SetCurrentItem(Ref<UIGarageItemBase> cell) {
  current_ = cell;
  if (const Ref<ItemPack> pack = cell ? cell->data.As<ItemPack>() : nullptr) {
    Apply(*pack);
    if (pack->isOwner) DataManager::Save();
  }
}

// Apply gives the contents only for a pack that is already owned, so it has to be granted before
// this call, as UIListViewController::SetOwner does.
void ItemPackListController::HandOver(ItemData& item) { Apply(dynamic_cast<ItemPack&>(item)); }

// The bike comes first, so that the looks go into its slots and onto its model.
void ItemPackListController::Apply(ItemPack& pack) {
  Ref<VehicleBase> bike;
  for (const ItemPack::Data& entry : pack.items) {
    if (entry.itemType == data::ItemPackType::Bike && !entry.id.empty())
      bike = DataManager::VehicleDatas()->GetById(entry.id);
  }
  if (bike && pack.isOwner) DataManager::VehicleDatas()->SetOwner(*bike);
  // A preview leaves the showroom alone when it already has this bike; an owned pack announces it
  // regardless.
  if (bike && (pack.isOwner || bike->id != currentBikeId_)) {
    currentBikeId_ = bike->id;
    DataManager::VehicleDatas()->SetChanged(bike);
  }

  for (const ItemPack::Data& entry : pack.items) {
    if (entry.itemType == data::ItemPackType::Bike || entry.id.empty()) continue;
    const Shelf& shelf = Shelf::Of(entry.itemType);
    ItemData& item = *shelf.GetById(entry.id);
    if (pack.isOwner) {
      item.Grant();
      shelf.Select(item);
      shelf.Fit(item);
    }
    shelf.Announce(item);
  }
  GetShelf().Select(pack);
}

}  // namespace ks::garage
