#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/items/item_datas.h"
#include "data/stages/stage.h"

namespace ks::data {

/// The stage catalogue. Its first stage is the city. In a lookup, GameMode::All stands for any mode.
class StageDatas : public ItemDatas<Stage> {
 public:
  std::vector<std::string> thumbSprites;  ///< Paths of the pictures that UpdateThumb deals out.

  /// Of the current stage.
  Ref<StageLevel> CurrentLevel() { return Current()->CurrentLevel(); }
  /// Also selects the level's stage, and makes both owned.
  void SetCurrentLevel(StageLevel& level);

  /// None when no stage serves that mode.
  Ref<Stage> GetStage(GameMode gameMode);
  Ref<StageLevel> GetCurrentLevelByGameMode(GameMode mode);
  /// These two fall back to the city.
  Ref<StageLevel> GetNextLevel(const StageLevel& current, GameMode mode);
  Ref<StageLevel> GetLevelById(std::string_view id, GameMode mode);
  /// None for the first level of a stage.
  Ref<StageLevel> GetPrevLevel(const StageLevel& current, GameMode mode);
  int TotalLevel() const;

  std::vector<StageData> SaveDataList();
  /// A level is open only if the one before it has a rank, whatever was saved.
  void UpdateFromSaveData(std::span<const StageData> stages);

  /// Numbers the levels from 0 within each stage.
  void UpdateIndex() override;
  /// Numbers the levels on across stages, as the lookups need them.
  void NumberLevels();
  /// NumberLevels, and a picture for each level. Needs at least one in `thumbSprites`.
  void UpdateThumb();
  void UpdateIdByName() override;
  void UnlockAll() override;
  void ResetData() override;

 private:
  Ref<StageLevel> OrCity(StageLevel* found) { return found ? found : &list.at(0).levels.at(0); }
};

}  // namespace ks::data
