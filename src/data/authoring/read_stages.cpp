/*
 * Reads stages with their levels and missions, and the ladders of mini missions. An element is
 * appended to its list before it is read, so checks for duplicates and order can search the list
 * with the new element at its end. Levels are numbered once all the stages are in.
 */
#include "data/authoring/readers.h"
#include "foundation/helpers/string_extend.h"

namespace ks::data {
namespace {

void ReadLevel(Entry& entry, StageLevel& level) {
  entry.StoredFields<ItemData>(level);
  // A default, kept if the file gives no thumbnail: the level "dock" gets "dock_thumb".
  level.thumbnail = level.id + "_thumb";
  entry("thumbnail", level.thumbnail);
  entry("mode", level.mode);
  entry("timeOut", level.timeOut);
  entry.Check(level.timeOut > 0.f, "timeOut must be above 0");
  entry.Each("missions", level.missions, [](Entry& missionEntry, MissionData& mission) {
    missionEntry("name", mission.name);
    missionEntry("target", mission.target);
    missionEntry.Check(mission.target >= 1, "the target is below 1");
    mission.id = foundation::StringExtend::RegexToId(mission.name);
  });
  // Only a mission's first target is ever fed, so a second could not be reached.
  if (level.mode == GameMode::Grab || level.mode == GameMode::JumpCrash) {
    entry.Check(level.missions.size() == 1, "this mode needs exactly one mission");
  }
}

void ReadStage(Entry& entry, Stage& stage, StageDatas& stages) {
  entry("timeDefault", stage.timeDefault);
  entry("icon", stage.icon);
  entry.Each("levels", stage.levels, [&stage](Entry& levelEntry, StageLevel& level) {
    ReadLevel(levelEntry, level);
    CheckId(levelEntry, stage.levels);
    levelEntry.Check(level.mode == stage.GetLevelMode(), "a stage's levels must all be of one mode");
  });
  entry.Check(!stage.levels.empty(), "the stage has no levels");
  entry.Check(stages.GetStage(stage.GetLevelMode()) == &stage, "an earlier stage has this mode");
  entry.Check(stages.list.front().GetLevelMode() == GameMode::Free,
              "the first stage must be the city, of mode Free");
  // Likewise a default, taken from the first level. It relies on the check above that there is
  // one.
  stage.thumbnail = stage.levels.front().thumbnail;
  entry("thumbnail", stage.thumbnail);
}

}  // namespace

void ReadStages(Entry& file, StageDatas& stages) {
  ReadItems(file, stages, [&stages](Entry& entry, Stage& stage) { ReadStage(entry, stage, stages); });
  stages.NumberLevels();
}

void ReadMiniMissions(Entry& file, MiniMissionDatas& goals) {
  file.Each("list", goals.list, [&goals](Entry& entry, MiniMissionData& goal) {
    entry.StoredFields(goal);
    // The id comes from the name, so it must be set before CheckId looks at it.
    goals.UpdateIdByName();
    CheckId(entry, goals.list);
    // The goal itself is skipped, as it is already in the list. With targets 5 and 8 in one mode,
    // the second passes as 8 > 5; a third of 8 would fail. A mode's first goal is measured against
    // 0.
    const MiniMissionData* easier = FindLast(goals.list, [&goal](const MiniMissionData& other) {
      return &other != &goal && other.mode == goal.mode;
    });
    entry.Check(goal.target > (easier ? easier->target : 0.f),
                "the targets of a ladder must rise from above 0");
    entry.Check(!goal.rewards.empty() && goal.rewards.front().reward > 0, "the goal pays nothing");
  });
}

}  // namespace ks::data
