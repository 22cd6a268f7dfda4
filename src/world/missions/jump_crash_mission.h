#pragma once

#include "world/missions/time_limited_mission.h"

namespace ks::data {
struct MissionData;
}

namespace ks::world {

/// One jump, ranked by the farthest marker of the landing field that the rider reaches.
class JumpCrashMission : public TimeLimitedMission {
 public:
  int minimumTarget;
  int maximumTarget;

  JumpCrashMission(foundation::MissionType type, RiderRef rider, float timeOut,
                   const data::MissionData& record, std::string title);

  int GetRank() const override;
};

}  // namespace ks::world
