/*
 * Turns the bike list into save records and back, gives bikes to the player or takes them away,
 * and picks two bikes to offer. Loading matches records to bikes by id, so a bike without a record
 * stays as it is. The offer is stored as two ids, which are looked up again on each read. Sorting
 * moves bikes within the list, so the selection and the indexes are renewed after it.
 */
#include "data/bikes/vehicle_datas.h"

#include <array>
#include <limits>

#include "data/hub/data_manager.h"
#include "engine/storage/preferences.h"
#include "foundation/files/file_data.h"

namespace ks::data {
namespace {

constexpr std::string_view kFirstSuggestionKey = "newVehicleUnlocked_00";
constexpr std::string_view kSecondSuggestionKey = "newVehicleUnlocked_01";

struct PriceClass {
  int above;
  const char* rank;
  int star;
};
// The first row whose `above` the price exceeds wins, so the rows must run from dear to cheap. A
// price of exactly 10000 is not above 10000 and falls to "B" with three stars.
constexpr std::array<PriceClass, 4> kPriceClasses{
    {{20000, "S", 5}, {10000, "A", 4}, {5000, "B", 3}, {std::numeric_limits<int>::min(), "C", 2}}};

template <class Catalogue>
void GrantItemInSlot(const SpecialItem* slot, Ref<Catalogue> catalogue) {
  if (!slot || slot->templateName.empty()) return;
  // Text that matches no item's name, as colour text may not, grants nothing.
  if (ItemData* item = FindByName(catalogue->list, ToUpper(slot->templateName))) item->Grant();
}

void Suggest(std::string_view key, Ref<VehicleBase> bike) {
  Preferences::SetString(key, bike ? bike->id : "");
  Preferences::Save();
}

}  // namespace

std::vector<VehicleData> VehicleDatas::SaveDataList() const {
  std::vector<VehicleData> records;
  records.reserve(list.size());
  for (const VehicleBase& bike : list) {
    if (!bike.HasProgress()) continue;
    VehicleData& record = records.emplace_back();
    record.id = bike.id;
    record.CopyProgress(bike);
    // The garage's cells move the flag about while the player browses.
    if (current_) record.isSelected = current_.Get() == &bike;
    record.specialList = bike.specialList;
    // The record's own `upgrade` stays empty, so these levels are what UpgradeSaveList returns
    // when it is loaded.
    record.SetUpgradeSaveList(bike.UpgradeSaveList());
  }
  return records;
}

void VehicleDatas::UpdateFromSaveData(std::span<const VehicleData> dataSave) {
  for (const VehicleData& record : dataSave) {
    VehicleBase* bike = FindById(list, record.id);
    if (!bike) continue;
    bike->count = record.count;
    bike->isOwnerPay = record.isOwnerPay;
    bike->isSelected = record.isSelected;
    // These two flags are merged, not copied: a bike that is already unlocked or owned stays so
    // even if the record says otherwise. The count and the slots are overwritten.
    bike->isUnlocked |= record.isUnlocked;
    bike->isOwner |= record.isOwner;
    bike->SetUpgradeSaveList(record.UpgradeSaveList());
    bike->specialList = record.specialList;
  }
}

void VehicleDatas::SetOwner(VehicleBase& vehicleBase) {
  vehicleBase.Grant();
  vehicleBase.isOwnerBy = vehicleBase.currencyType;
  GrantItemInSlot(vehicleBase.SmokeColor(), DataManager::SmokeColorDatas());
  GrantItemInSlot(vehicleBase.Paint(), DataManager::BodyColorDatas());
  GrantItemInSlot(vehicleBase.LazangPaint(), DataManager::LazangColorDatas());
  GrantItemInSlot(vehicleBase.UnderglowColor(), DataManager::UnderglowDatas());
  GrantItemInSlot(vehicleBase.BodyDecal(), DataManager::BodyDecalDatas());
  GrantItemInSlot(vehicleBase.TireTexture(), DataManager::TireTextureDatas());
  SetCurrent(vehicleBase);
}

void VehicleDatas::LockCar(std::string_view id) {
  VehicleBase* bike = FindById(list, id);
  // With one owned bike or none, nothing is taken, since the selection below needs an owned bike
  // to move to.
  if (!bike || std::ranges::count_if(list, &VehicleBase::isOwner) <= 1) return;
  bike->isUnlocked = bike->isOwner = false;
  VehicleDatas& live = *DataManager::VehicleDatas();
  live.SetCurrent(FindFirst(live.list, &VehicleBase::isOwner));
}

Ref<VehicleBase> VehicleDatas::Suggested(std::string_view key) {
  const std::string id = Preferences::GetString(key, "");
  return id.empty() ? nullptr : GetById(id);
}

Ref<VehicleBase> VehicleDatas::NewVehicleUnlocked_00() { return Suggested(kFirstSuggestionKey); }

Ref<VehicleBase> VehicleDatas::NewVehicleUnlocked_01() { return Suggested(kSecondSuggestionKey); }

void VehicleDatas::SetNewVehicleUnlocked_00(Ref<VehicleBase> bike) { Suggest(kFirstSuggestionKey, bike); }

void VehicleDatas::SetNewVehicleUnlocked_01(Ref<VehicleBase> bike) { Suggest(kSecondSuggestionKey, bike); }

void VehicleDatas::SetSuggestionUnlock() {
  const Ref<VehicleBase> ridden = Current();
  // The first bike on sale that is better, else the last on sale.
  const auto choose = [this](const VehicleBase* taken, auto isBetter) {
    const auto onSale = [taken](const VehicleBase& bike) {
      return !bike.isOwner && !(taken && bike.id == taken->id);
    };
    VehicleBase* better =
        FindFirst(list, [&](const VehicleBase& bike) { return onSale(bike) && isBetter(bike); });
    return better ? better : FindLast(list, onSale);
  };
  // Example: the player rides index 5 with three stars, and only index 1 with two stars and index
  // 6 are on sale. Index 6 comes next; nothing else has more stars, so index 1 is the fallback.
  // They are stored in index order, 1 and then 6.
  VehicleBase* next = choose(nullptr, [&](const VehicleBase& bike) { return bike.index > ridden->index; });
  if (!next) return;
  VehicleBase* classier = choose(next, [&](const VehicleBase& bike) { return bike.star > ridden->star; });
  if (!classier) return;
  const bool nextFirst = next->index < classier->index;
  SetNewVehicleUnlocked_00(nextFirst ? next : classier);
  SetNewVehicleUnlocked_01(nextFirst ? classier : next);
}

void VehicleDatas::ResetSuggestionUnlock() {
  SetNewVehicleUnlocked_00(nullptr);
  SetNewVehicleUnlocked_01(nullptr);
}

std::string VehicleDatas::GetColorRank(std::string_view rank) const {
  // The first entry stands in for an unknown rank, so the list must not be empty.
  KS_ASSERT(!rankColors.empty());
  const auto* entry = FindFirst(rankColors, [rank](const auto& known) { return known.rank == rank; });
  const Rgba8 color = (entry ? *entry : rankColors.front()).color;
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}

void VehicleDatas::ResetData() {
  ItemDatas::ResetData();
  UpdateIndex();
  DeleteAllSave();
}

void VehicleDatas::DeleteAllSave() const {
  for (const VehicleBase& bike : list) foundation::FileData::Delete(bike.id);
}

void VehicleDatas::OrderByRealPrice() {
  // The selection refers to an element of the list, and sorting puts another bike in that place.
  // The id is noted first to find the bike again.
  const std::string selected = current_ ? current_->id : "";
  std::ranges::stable_sort(list, {}, [](const VehicleBase& bike) { return bike.detail.realPrice; });
  if (current_) current_ = FindById(list, selected);
  UpdateIndex();
  for (VehicleBase& bike : list) {
    const PriceClass* found = FindFirst(
        kPriceClasses, [&bike](const PriceClass& known) { return bike.detail.realPrice > known.above; });
    const PriceClass& priceClass = found ? *found : kPriceClasses.back();
    // The rank must be set explicitly: Rank would derive "SS" from five stars, where this table
    // says "S".
    bike.SetRank(priceClass.rank);
    bike.star = priceClass.star;
  }
}

}  // namespace ks::data
