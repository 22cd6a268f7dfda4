/*
 * Ranks a jump by how many markers it falls short of the record's target. That target is both the
 * goal shown to the base mission and the maximum; half of it, rounded down, is the minimum.
 */
#include "world/missions/jump_crash_mission.h"

#include "data/stages/stage.h"

namespace ks::world {

namespace {

constexpr int kUnplaced = 99;

}  // namespace

JumpCrashMission::JumpCrashMission(foundation::MissionType type, RiderRef rider, float timeOut,
                                   const data::MissionData& record, std::string title)
    : TimeLimitedMission(type, rider, timeOut, std::move(title)),
      minimumTarget(FloorToInt(static_cast<float>(record.target) * 0.5f)),
      maximumTarget(record.target) {
  AddTarget({.target = static_cast<float>(record.target)});
}

int JumpCrashMission::GetRank() const {
  const int reached = TruncateToInt(targets->front().value);
  const int markersShort = std::max(maximumTarget - reached, 0);
  // With a target of 9 the minimum is 4. Reaching 9 or more gives rank 0 and reaching 8 leaves 1
  // marker short. Once the shortfall exceeds kLastWinningRank, 4 still earns that last rank, while
  // 3 gives 99.
  if (markersShort <= kLastWinningRank) return markersShort;
  return reached < minimumTarget ? kUnplaced : kLastWinningRank;
}

}  // namespace ks::world
