/*
 * Picks the goal to offer for a trick, restores completion counts by id, and derives ids from
 * names.
 */
#include "data/stages/mini_missions.h"

#include "data/items/search.h"
#include "foundation/helpers/string_extend.h"

namespace ks::data {

Ref<MiniMissionData> MiniMissionDatas::GetCurrentMission(MissionType mode) {
  // With counts 2, 1, 0, 0 this finds the third goal.
  MiniMissionData* open = FindFirst(
      list, [mode](const MiniMissionData& goal) { return goal.mode == mode && goal.totalCompleted == 0; });
  // With counts 2, 1, 1 the third comes back again. The result is null only if no goal has that
  // mode.
  return open ? open : FindLast(list, [mode](const MiniMissionData& goal) { return goal.mode == mode; });
}

void MiniMissionDatas::UpdateFromSaveData(std::span<const MiniMissionData> saved) {
  for (const MiniMissionData& record : saved) {
    // Records with an unknown id are skipped.
    if (MiniMissionData* goal = FindById(list, record.id)) goal->totalCompleted = record.totalCompleted;
  }
}

void MiniMissionDatas::UpdateIdByName() {
  for (MiniMissionData& goal : list) {
    if (!goal.name.empty()) goal.id = foundation::StringExtend::RegexToId(goal.name);
  }
}

}  // namespace ks::data
