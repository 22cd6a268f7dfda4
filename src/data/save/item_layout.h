/*
 * Maps the catalogue records to the named fields of the save file, with one Stored specialization
 * for each record type. Fields hands the members one after another to a visitor supplied by the
 * caller. Both parameters are `auto&`, so one list can serve different visitors, and constant as
 * well as mutable records. Where a type declares Base, its own Fields lists only what it adds to
 * that base. The keys are string literals, independent of the C++ member names.
 */
#pragma once

#include "data/bikes/vehicle_data.h"
#include "data/save/enum_layout.h"
#include "data/stages/stage.h"

// The catalogues' records in the save file.
namespace ks::foundation {

// The stage, level and bike layouts name this one as their Base, and the plain item lists of
// GameData use it directly, so a field added here reaches all of them.
template <>
struct Stored<data::ItemData> {
  static constexpr const char* kName = "ItemData";
  static constexpr const char* kLibrary = kFrameworkLibrary;
  static void Fields(auto& item, auto& field) {
    field.Text("name", item.name);
    field.Text("id", item.id);
    field.Text("idThumb", item.idThumb);
    field("index", item.index);
    field.Text("description", item.description);
    field("isPublish", item.isPublish);
    field("unlock", item.unlock);
    field("unlockPrice", item.unlockPrice);
    field("isUnlocked", item.isUnlocked);
    field("currencyType", item.currencyType);
    field("price", item.price);
    field("isOwnerBy", item.isOwnerBy);
    field("isOwnerPay", item.isOwnerPay);
    field("isOwner", item.isOwner);
    field("isSelected", item.isSelected);
    field("count", item.count);
    // The key and the member are spelled differently. Renaming `timeTrial_` in C++ is harmless as
    // long as the key stays.
    field("_timeTrial", item.timeTrial_, kProtected);
  }
};

template <>
struct Stored<data::StageLevelData> {
  using Base = data::ItemData;
  static constexpr const char* kName = "StageLevelData";
  static constexpr const char* kLibrary = kGameLibrary;
  static void Fields(auto& level, auto& field) {
    // The rank matters beyond display: StageDatas::UpdateFromSaveData reads it from the preceding
    // level to decide whether a level is open.
    field("_currentRank", level.currentRank, kProtected);
    field("bestRecord", level.bestRecord);
    field("totalLose", level.totalLose);
    field("totalWin", level.totalWin);
    field("totalPlay", level.totalPlay);
    field("totalComplete", level.totalComplete);
  }
};

// Levels are nested in their stage as StageLevelData, so what StageLevel adds, such as its mode,
// missions and time limit, has no field here.
template <>
struct Stored<data::StageData> {
  using Base = data::ItemData;
  static constexpr const char* kName = "StageData";
  static constexpr const char* kLibrary = kGameLibrary;
  static void Fields(auto& stage, auto& field) {
    field("saveLevels", stage.saveLevels);
    // StageDatas::UpdateFromSaveData does not copy this back, so the limit held by the catalogue
    // stays in force after a load.
    field("timeDefault", stage.timeDefault);
  }
};

template <>
struct Stored<data::UpgradeItemSave> {
  static constexpr const char* kName = "UpgradeItemSave";
  static constexpr const char* kLibrary = kFrameworkLibrary;
  static void Fields(auto& upgrade, auto& field) {
    field("name", upgrade.name);
    field("id", upgrade.id);
    field("_currentLevel", upgrade.currentLevel, kProtected);
  }
};

// The base is the short record with name, id and level. VehicleData uses both forms: full upgrades
// under `_upgradeList` and short ones under `_upgradeSaveList`.
template <>
struct Stored<data::UpgradeItem> {
  using Base = data::UpgradeItemSave;
  static constexpr const char* kName = "UpgradeItem";
  static constexpr const char* kLibrary = kFrameworkLibrary;
  static void Fields(auto& upgrade, auto& field) {
    field("maxLevel", upgrade.maxLevel);
    field("updateType", upgrade.updateType);
    field("priceBase", upgrade.priceBase);
    field("priceStep", upgrade.priceStep);
    field("priceScale", upgrade.priceScale);
    field("_price", upgrade.price_, kProtected);
    field("pay", upgrade.pay);
    field("currencyType", upgrade.currencyType);
    field("valueBase", upgrade.valueBase);
    field("valueMax", upgrade.valueMax);
    field("rewardPointBase", upgrade.rewardPointBase, kProtected);
  }
};

template <>
struct Stored<data::SpecialItem> {
  static constexpr const char* kName = "SpecialItem";
  static constexpr const char* kLibrary = kFrameworkLibrary;
  static void Fields(auto& slot, auto& field) {
    field("id", slot.id);
    field("templateName", slot.templateName);
  }
};

template <>
struct Stored<data::VehicleData::Detail> {
  // The plus sign is how .NET writes the name of a nested type, so the string differs from the C++
  // spelling with `::`.
  static constexpr const char* kName = "VehicleData+Detail";
  static constexpr const char* kLibrary = kGameLibrary;
  static void Fields(auto& detail, auto& field) {
    field("name", detail.name);
    field("brandName", detail.brandName);
    field("bikeName", detail.bikeName);
    field("type", detail.type);
    field("realPrice", detail.realPrice);
    field("engineCC", detail.engineCC);
    field("engine", detail.engine);
    field("power", detail.power);
    field("torque", detail.torque);
    field("weight", detail.weight);
    field("topSpeed", detail.topSpeed);
    field("gearBox", detail.gearBox);
    field("driveTrain", detail.driveTrain);
  }
};

template <>
struct Stored<data::VehicleData> {
  using Base = data::ItemData;
  static constexpr const char* kName = "VehicleData";
  static constexpr const char* kLibrary = kGameLibrary;
  static void Fields(auto& bike, auto& field) {
    field("star", bike.star);
    field.Text("rankColor", bike.rankColor);
    field("_rank", bike.rank_, kProtected);
    // Only a key and a class are given, with no member of the bike. The entry still holds its
    // place between `_rank` and `_upgradeList`, so removing it would change the sequence of
    // fields.
    field.Null("_current", ClassOf<data::UpgradeItem>(), kProtected);
    field("_upgradeList", bike.upgrade, kProtected);
    // The element class is passed explicitly beside the list, where the plain call for
    // `_upgradeList` passes the member alone.
    field.BaseList("_upgradeSaveList", ClassOf<data::UpgradeItemSave>(), bike.upgradeSaveList_, kPrivate);
    field("_specialList", bike.specialList, kProtected);
    // No member is bound here either, so the bike's details do not come from this layout.
    field.Null("detail", ClassOf<data::VehicleData::Detail>());
  }
};

template <>
struct Stored<data::MissionReward> {
  static constexpr const char* kName = "MissionReward";
  static constexpr const char* kLibrary = kGameLibrary;
  static void Fields(auto& reward, auto& field) {
    field("type", reward.type);
    field("reward", reward.reward);
  }
};

// MiniMissionDatas::UpdateFromSaveData finds a goal by `id` and takes only `totalCompleted` from
// the record. Target, mode and rewards are listed too, but they do not replace those of the
// catalogue.
template <>
struct Stored<data::MiniMissionData> {
  static constexpr const char* kName = "MiniMissionData";
  static constexpr const char* kLibrary = kGameLibrary;
  static void Fields(auto& goal, auto& field) {
    field.Text("name", goal.name);
    field.Text("id", goal.id);
    field("mode", goal.mode);
    field("target", goal.target);
    field("totalCompleted", goal.totalCompleted);
    field("rewards", goal.rewards);
  }
};

}  // namespace ks::foundation
