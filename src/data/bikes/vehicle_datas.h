#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/bikes/vehicle_base.h"
#include "data/items/item_datas.h"

namespace ks::data {

/// The bike catalogue.
class VehicleDatas : public ItemDatas<VehicleBase> {
 public:
  std::vector<VehicleData::RankColor> rankColors;

  std::vector<VehicleData> SaveDataList() const;
  /// A save never takes a bike away.
  void UpdateFromSaveData(std::span<const VehicleData> dataSave);

  /// Gives the player the bike and the looks in its slots, and selects it. The caller saves.
  void SetOwner(VehicleBase& vehicleBase);
  /// Takes a bike away, unless it is the only one.
  void LockCar(std::string_view id);

  /// The two bikes of the new-bike offer, kept in the preferences. None while there is no offer.
  Ref<VehicleBase> NewVehicleUnlocked_00();
  Ref<VehicleBase> NewVehicleUnlocked_01();
  void SetNewVehicleUnlocked_00(Ref<VehicleBase> bike);
  void SetNewVehicleUnlocked_01(Ref<VehicleBase> bike);
  /// Picks the next bike, and one of a higher class. With fewer than two left to buy, nothing changes.
  void SetSuggestionUnlock();
  void ResetSuggestionUnlock();
  bool IsShowSuggestion() { return NewVehicleUnlocked_00() && NewVehicleUnlocked_01(); }

  /// "RRGGBBAA"; of the first rank for one that is unknown.
  std::string GetColorRank(std::string_view rank) const;
  static float CalculateRealSpeed(float star, float power) {
    return power * 0.1f + (star * star * 0.05f + 1.f) * 130.f;
  }

  /// Also deletes the health files.
  void ResetData() override;
  void DeleteAllSave() const;
  /// For authoring: sorts by `realPrice`, and ranks each bike by it.
  void OrderByRealPrice();
  /// Bike prices and ids are authored, so these two have nothing to derive.
  void ForceData() {}
  void UpdateIdByTemplate() {}

 private:
  Ref<VehicleBase> Suggested(std::string_view key);
};

}  // namespace ks::data
