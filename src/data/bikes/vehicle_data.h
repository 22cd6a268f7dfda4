#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/items/item_data.h"
#include "data/items/search.h"
#include "data/items/upgrade_item.h"
#include "engine/core/color.h"

namespace ks::data {

/// One customisation slot of a bike.
struct SpecialItem {
  std::string id;
  std::string templateName;  ///< The chosen item's id. For the body colour it may be colour text instead.
};

/// What a bike has in common with its record in the save file.
class VehicleData : public ItemData {
 public:
  /// For the garage's info panel.
  struct Detail {
    std::string name;
    std::string brandName;
    std::string bikeName;
    std::string type;
    int realPrice = 0;  ///< Orders the catalogue; nobody pays it.
    float engineCC = 0.f;
    std::string engine;
    float power = 0.f;     ///< Horsepower.
    float torque = 0.f;    ///< Newton metres.
    float weight = 0.f;    ///< Kilograms.
    float topSpeed = 0.f;  ///< km/h.
    std::string gearBox;
    std::string driveTrain;
  };
  struct RankColor {
    std::string rank;
    std::string description;
    Rgba color{1.f, 0.f, 0.f, 1.f};
  };

  int star = 1;
  std::string rankColor;  ///< Hexadecimal, without "#".
  std::vector<UpgradeItem> upgrade;
  std::vector<SpecialItem> specialList;
  Detail detail;

  /// Taken from the stars on first use, unless it was set.
  const std::string& Rank();
  void SetRank(std::string rank) { rank_ = std::move(rank); }

  /// The upgrade last selected, at first the first.
  Ref<UpgradeItem> Current();
  void SetCurrent(Ref<UpgradeItem> item) { current_ = item; }
  /// Selects it; an unknown id selects the first upgrade.
  Ref<UpgradeItem> GetUpgradeById(std::string_view value);
  /// These two raise a level, unless it is the highest. They neither announce nor save it.
  void UpdateById(std::string_view value);
  void UpdateItem(UpgradeItem& itemUpdate);
  /// For authoring.
  void UpdateItemUpdateIdByName();

  /// The bike's upgrades, or for a saved record those that it was given.
  std::span<const UpgradeItem> UpgradeSaveList() const {
    return upgrade.empty() ? upgradeSaveList_ : upgrade;
  }
  /// Gives each upgrade the level saved under its id.
  void SetUpgradeSaveList(std::span<const UpgradeItem> saved);

  /// Null when the bike has no such slot.
  SpecialItem* SetSpecialItem(std::string_view slotId, std::string templateName);

 private:
  friend struct foundation::Stored<VehicleData>;

  std::string rank_;
  Selection<UpgradeItem> current_;
  std::vector<UpgradeItem> upgradeSaveList_;
};

}  // namespace ks::data
