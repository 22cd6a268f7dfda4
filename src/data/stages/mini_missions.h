#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/items/shared_types.h"
#include "engine/core/enum.h"
#include "engine/core/object.h"

namespace ks::data {

KS_ENUM(MissionRewardType, SoftCurrency, HardCurrency, LevelPoint);

struct MissionReward {
  MissionRewardType type = MissionRewardType::SoftCurrency;
  int reward = 0;

  static MissionReward DefaultReward() { return {.reward = 100}; }
};

/// One goal of a trick's ladder.
class MiniMissionData : public Object {
 public:
  std::string name;
  std::string id;
  MissionType mode = MissionType::DriftTime;
  float target = 0.f;  ///< Seconds, or km/h at a speed trap.
  int totalCompleted = 0;
  /// The first one's amount is paid, in cash whatever its type.
  std::vector<MissionReward> rewards{MissionReward::DefaultReward()};

  void Complete() { ++totalCompleted; }
};

/// The goals of free ride: for each trick a ladder, in authored order.
class MiniMissionDatas : public Object {
 public:
  std::vector<MiniMissionData> list;

  /// The first goal never reached. At the top of the ladder the last one stays, and pays again.
  Ref<MiniMissionData> GetCurrentMission(MissionType mode);
  /// Takes only the completion counts.
  void UpdateFromSaveData(std::span<const MiniMissionData> saved);
  /// Derives the id of every goal that has a name.
  void UpdateIdByName();
};

}  // namespace ks::data
