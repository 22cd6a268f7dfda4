#pragma once

#include "world/missions/time_limited_mission.h"

namespace ks::world {

/// A delivery. Picking the passenger up buys time, and from then on a crash loses the run: WaitGameOver is
/// raised with the mission as its payload.
class GrabMission : public TimeLimitedMission {
 public:
  float bonusTime = 45.f;  ///< Seconds.
  bool isStart = false;
  Ref<Node> startPickup;
  bool isPickup = false;

  using TimeLimitedMission::TimeLimitedMission;

  void OnPickup();

  void MissionUpdate() override;
  int GetRank() const override { return RankByTimeLeft(); }
  /// A level without a pickup point counts as no level.
  Routine CreateInstance(Ref<Node> parent) override;
  /// Facing the passenger.
  Pose GetPlayerPosition(const MissionDataComponent& level, const Pose& fallback) const override;
};

}  // namespace ks::world
