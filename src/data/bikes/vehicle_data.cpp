/*
 * Holds a bike's upgrade levels, slot choices and rank. Selecting, raising and loading all find an
 * upgrade by its id, and the selection falls back to the first upgrade.
 */
#include "data/bikes/vehicle_data.h"

#include <array>

#include "engine/core/text.h"

namespace ks::data {

const std::string& VehicleData::Rank() {
  static constexpr std::array kRankOfStar{"D", "C", "B", "A", "S", "SS"};
  // The result is kept, so a later change of `star` does not alter it. Four stars give "S"; six
  // lie outside the table and give "-".
  if (rank_.empty()) rank_ = star >= 0 && star < std::ssize(kRankOfStar) ? kRankOfStar[star] : "-";
  return rank_;
}

Ref<UpgradeItem> VehicleData::Current() {
  if (!current_ && !upgrade.empty()) current_ = &upgrade.front();
  return current_;
}

Ref<UpgradeItem> VehicleData::GetUpgradeById(std::string_view value) {
  current_ = FindById(upgrade, value);
  return Current();
}

void VehicleData::UpdateById(std::string_view value) {
  // Only a bike without upgrades yields none here; an unknown id raises the first upgrade.
  if (const Ref<UpgradeItem> item = GetUpgradeById(value)) UpdateItem(*item);
}

void VehicleData::UpdateItem(UpgradeItem& itemUpdate) {
  if (!itemUpdate.IsMax()) ++itemUpdate.currentLevel;
}

void VehicleData::UpdateItemUpdateIdByName() {
  for (UpgradeItem& item : upgrade) item.id = Trim(ReplaceAll(ToLower(item.name), " ", "_"));
}

void VehicleData::SetUpgradeSaveList(std::span<const UpgradeItem> saved) {
  for (const UpgradeItem& entry : saved) {
    // A save record has no upgrades of its own, so this list carries its levels. For a repeated id
    // the last level wins.
    if (UpgradeItem* kept = FindById(upgradeSaveList_, entry.id)) {
      kept->currentLevel = entry.currentLevel;
    } else {
      upgradeSaveList_.push_back(entry);
    }
    if (UpgradeItem* item = FindById(upgrade, entry.id)) item->currentLevel = entry.currentLevel;
  }
}

SpecialItem* VehicleData::SetSpecialItem(std::string_view slotId, std::string templateName) {
  SpecialItem* slot = FindById(specialList, slotId);
  if (slot) slot->templateName = std::move(templateName);
  return slot;
}

}  // namespace ks::data
