/*
 * Finds, numbers, saves and restores the levels of the stage catalogue. Several lookups find a
 * level's stage by comparing indexes, which works only while the levels are numbered on across
 * stages by NumberLevels; UpdateIndex restarts the count in each stage. Saving reduces the
 * catalogue to records of ids and progress, and loading matches them by id and works out again
 * which levels are open.
 */
#include "data/stages/stage_datas.h"

#include "engine/core/text.h"
#include "foundation/helpers/string_extend.h"

namespace ks::data {
namespace {

constexpr int kBestRank = 3;

bool Serves(const StageLevel& level, GameMode mode) { return mode == GameMode::All || level.mode == mode; }

/// A test for stages: whether any of their levels of that mode passes `test`.
template <class Test>
auto HasLevel(GameMode mode, Test test) {
  // Mode and test are captured by value because the returned lambda outlives this call's
  // parameters.
  return [=](const Stage& stage) {
    return std::ranges::any_of(stage.levels,
                               [&](const StageLevel& level) { return Serves(level, mode) && test(level); });
  };
}

// Serves both directions: catalogue to record when saving, record to catalogue when loading. The
// source is not const because reading its trial time may cache it. `isOwnerBy` is assigned
// separately by the loader.
void CopyLevelProgress(StageLevelData& from, StageLevelData& to) {
  to.CopyProgress(from);
  to.currentRank = from.currentRank;
  to.bestRecord = from.bestRecord;
  to.SetTimeTrial(from.TimeTrial());
  to.totalLose = from.totalLose;
  to.totalWin = from.totalWin;
  to.totalPlay = from.totalPlay;
  to.totalComplete = from.totalComplete;
}

}  // namespace

void StageDatas::SetCurrentLevel(StageLevel& level) {
  if (CurrentLevel() == &level) return;
  // The stage is found by index, not by address. With stages of 3 and 2 levels numbered 0 to 4,
  // level 3 leads to the second stage. Numbered per stage, that same level would have index 0 and
  // lead to the first.
  Stage* stage = FindFirst(list, HasLevel(GameMode::All, [&level](const StageLevel& other) {
                             return other.index >= level.index;
                           }));
  if (!stage) return;
  SetCurrent(stage);
  stage->isOwner = true;
  stage->SetCurrentLevel(level);
  level.isOwner = true;
}

Ref<Stage> StageDatas::GetStage(GameMode gameMode) {
  return FindFirst(list, [gameMode](const Stage& stage) {
    // The check for levels is needed because GetLevelMode answers Free for an empty stage, which
    // would otherwise match a search for Free.
    return !stage.levels.empty() && stage.GetLevelMode() == gameMode;
  });
}

Ref<StageLevel> StageDatas::GetCurrentLevelByGameMode(GameMode mode) {
  const Ref<Stage> stage = mode == GameMode::All ? list.at(0) : GetStage(mode);
  return stage ? stage->CurrentLevel() : nullptr;
}

Ref<StageLevel> StageDatas::GetNextLevel(const StageLevel& current, GameMode mode) {
  const int total = TotalLevel();
  // With 5 levels, index 4 wraps to 0. The test on `total` avoids a division by zero in an empty
  // catalogue.
  const int next = total > 0 ? (current.index + 1) % total : current.index + 1;
  Stage* stage =
      FindFirst(list, HasLevel(mode, [next](const StageLevel& level) { return level.index >= next; }));
  // The index must match exactly within the stage found. If levels 0 to 2 have one mode and 3 to 4
  // another, asking for the second mode from level 0 finds the second stage, but index 1 is not in
  // it, so the city's first level is returned.
  const auto isNext = [next](const StageLevel& level) { return level.index == next; };
  return OrCity(stage ? FindFirst(stage->levels, isNext) : nullptr);
}

Ref<StageLevel> StageDatas::GetLevelById(std::string_view id, GameMode mode) {
  Stage* stage = FindFirst(list, HasLevel(mode, [id](const StageLevel& level) { return level.id == id; }));
  return OrCity(stage ? FindById(stage->levels, id) : nullptr);
}

Ref<StageLevel> StageDatas::GetPrevLevel(const StageLevel& current, GameMode mode) {
  const int index = current.index;
  Stage* stage =
      FindLast(list, HasLevel(mode, [index](const StageLevel& level) { return level.index == index; }));
  if (!stage) return {};
  // The search stays inside the one stage, so a stage's first level has no predecessor even when
  // another stage comes before it.
  return FindLast(stage->levels,
                  [=](const StageLevel& level) { return level.index < index && Serves(level, mode); });
}

int StageDatas::TotalLevel() const {
  int total = 0;
  for (const Stage& stage : list) total += static_cast<int>(stage.levels.size());
  return total;
}

// Each record holds an id and progress; names, missions and pictures are left to the catalogue.
// Stages and levels go out in catalogue order, which the unlocking in UpdateFromSaveData relies
// on.
std::vector<StageData> StageDatas::SaveDataList() {
  std::vector<StageData> records;
  records.reserve(list.size());
  for (Stage& stage : list) {
    StageData& record = records.emplace_back();
    record.id = stage.id;
    record.CopyProgress(stage);
    record.saveLevels.reserve(stage.levels.size());
    for (StageLevel& level : stage.levels) {
      StageLevelData& levelRecord = record.saveLevels.emplace_back();
      levelRecord.id = level.id;
      CopyLevelProgress(level, levelRecord);
    }
  }
  return records;
}

void StageDatas::UpdateFromSaveData(std::span<const StageData> stages) {
  for (const StageData& record : stages) {
    Stage* stage = FindById(list, record.id);
    // A record whose stage is not in the catalogue is dropped, and a stage without a record keeps
    // its present state.
    if (!stage) continue;
    stage->CopyProgress(record);
    stage->isOwnerBy = record.isOwnerBy;
    for (StageLevelData levelRecord : record.saveLevels) {  // A copy: reading its trial time may cache it.
      StageLevel* level = FindById(stage->levels, levelRecord.id);
      if (!level) continue;
      CopyLevelProgress(levelRecord, *level);
      level->isOwnerBy = levelRecord.isOwnerBy;
      // The preceding level must already have its restored rank, so the records have to come in
      // level order. Ranks 2, 0, 0 open the first two levels and leave the third closed.
      const Ref<StageLevel> previous = GetPrevLevel(*level, level->mode);
      level->isUnlocked = !previous || level->index == 0 || previous->currentRank > 0;
    }
  }
}

void StageDatas::UpdateIndex() {
  ItemDatas::UpdateIndex();
  for (Stage& stage : list) {
    for (int levelIndex = 0; StageLevel & level : stage.levels) {
      level.index = levelIndex++;
      for (int missionIndex = 0; MissionData & mission : level.missions) mission.index = missionIndex++;
    }
  }
}

void StageDatas::NumberLevels() {
  // Runs first for the mission numbers. The loop below then replaces the level numbers it set, so
  // the order cannot be swapped.
  UpdateIndex();
  for (int index = 0; Stage & stage : list) {
    for (StageLevel& level : stage.levels) level.index = index++;
  }
}

void StageDatas::UpdateThumb() {
  KS_ASSERT(!thumbSprites.empty());
  NumberLevels();
  for (Stage& stage : list) {
    // The pictures repeat in turn: with 3 of them, level 4 gets the one at position 1. This is why
    // the levels are numbered first.
    for (StageLevel& level : stage.levels) level.thumbnail = thumbSprites[level.index % thumbSprites.size()];
  }
}

void StageDatas::UpdateIdByName() {
  for (Stage& stage : list) {
    stage.id = foundation::StringExtend::RegexToId(stage.name);
    for (int position = 1; StageLevel & level : stage.levels) {
      // Replaces any description the level had with the stage's description and a position counted
      // from 1. The level's id is left alone, since it is the path of its template.
      level.description = stage.description + " " + FormatNumber(position++, "000");
      for (MissionData& mission : level.missions)
        mission.id = foundation::StringExtend::RegexToId(mission.name);
    }
  }
}

void StageDatas::UnlockAll() {
  ItemDatas::UnlockAll();
  for (Stage& stage : list) {
    for (StageLevel& level : stage.levels) {
      level.isUnlocked = true;
      // The flag alone would not last: after a save and load, a level is open only if the one
      // before it has a rank above 0.
      level.currentRank = kBestRank;
    }
  }
}

void StageDatas::ResetData() {
  ItemDatas::ResetData();
  // Leaves the levels numbered per stage, so NumberLevels has to run again before lookups by
  // index.
  UpdateIndex();
  for (Stage& stage : list) {
    for (StageLevel& level : stage.levels) {
      level.count = 0;
      level.isUnlocked = level.isOwner = false;
      level.timeOut = stage.timeDefault;
    }
  }
  UpdateIdByName();
}

}  // namespace ks::data
