#pragma once

#include "world/missions/time_challenge/map_point_container.h"
#include "world/missions/time_limited_mission.h"

namespace ks::world {

class MissionCollectPoint;

/// A run from point to point over a fresh route. Each point buys time and each crash costs some. Every good
/// run makes the next one longer.
class TimeChallengerMission : public TimeLimitedMission {
 public:
  static constexpr std::string_view levelCompleteCountKey = "COLLECTIONPOINTMISSION";
  /// The level as it stood at the last set-up.
  static inline Global<int> current;

  Ref<MissionCollectPoint> collectPoint;
  Ref<MapPointContainer> mapPointContainer;
  Vec3 startPosition;
  float bonusPerPoint = 15.f;  ///< Seconds.
  float crashPenalty = 5.f;

  TimeChallengerMission(foundation::MissionType type, RiderRef rider, float timeOut, std::string title);
  ~TimeChallengerMission() override { StopWatchingCrashes(); }

  static void LevelUp();
  /// Undoes a level-up, and makes the next set-up replay the last route.
  static void LevelRestart();
  static void LevelDispose();

  /// Moves the collect point to that point of the route.
  void UpdateTarget(int index);

  void Skip() override;
  int GetRank() const override { return RankByTimeLeft(); }
  /// Without a route it leaves no level.
  Routine CreateInstance(Ref<Node> parent) override;

 private:
  bool ChooseRoute();
  void LayOutRoute();
  void OnCrash();
  void TargetUpdateProcess(MissionTarget target);
  void GetResultProcess(const MissionResult& result);
  void StopWatchingCrashes();

  static inline Global<bool> isRestart_;
  static inline Global<MapPointContainer::Route> lastPathPoints_;
};

}  // namespace ks::world
