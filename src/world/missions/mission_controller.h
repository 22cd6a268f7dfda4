#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "bike/character/mission_seam.h"
#include "world/missions/mini_mission.h"
#include "world/missions/time_limited_mission.h"

namespace ks::world {

/// One rider's missions, at most one of each type. An operation on a type that it does not hold does nothing.
class MissionController : public Object, public bike::IMissionController {
 public:
  MiniMission::OnGetResultDelegate miniMissionResult;
  TimeLimitedMission::OnGetResultDelegate missionResult;

  /// Made when it is first asked for.
  static MissionController& Of(Rider& rider);

  const std::vector<std::shared_ptr<MissionBase>>& Missions() const { return missions_; }

  /// Replaces the mission of the same type.
  void RegisterMission(std::shared_ptr<MissionBase> mission, bool removeOnFinish);
  /// The bike calls this once a frame, after it has written its statistics.
  void UpdateMission() override;
  void ResetMiniMission() override;
  void SkipMission(foundation::MissionType type);

  void SetMiniMissionValue(foundation::MissionType type, float current, float target, int reward);
  /// Ends the mission unless it has ended already, and gives it either way.
  std::shared_ptr<MissionBase> SetMissionResult(foundation::MissionType type,
                                                foundation::MissionStatus status);
  /// Without a result.
  void SetStatusMission(foundation::MissionType type, foundation::MissionStatus status);
  /// A result whatever the mission's status.
  void SummeryMissionResult(foundation::MissionType type, int index, foundation::MissionStatus status);
  void CollectMissonValue(foundation::MissionType type, int index, int value, bool isSet,
                          bool autoCheckComplete);
  std::optional<float> TryGetCurrentMissionValue(foundation::MissionType type, int index) const;

 private:
  template <class Mission = MissionBase>
  std::shared_ptr<Mission> Find(foundation::MissionType type) const;
  void OnMissionResult(TimeLimitedMission::MissionResult result) { missionResult(std::move(result)); }
  void OnMiniMissionGetResult(MiniMission::MiniMissionResult result) { miniMissionResult(std::move(result)); }

  std::vector<std::shared_ptr<MissionBase>> missions_;
};

}  // namespace ks::world
