#pragma once

#include <string>
#include <vector>

#include "data/items/item_data.h"
#include "data/items/search.h"
#include "data/stages/rewards.h"

namespace ks::data {

/// One target of a level: the drop-offs of a delivery, the markers of a jump.
struct MissionData {
  std::string name;
  std::string id;
  SpriteRef thumbnail;
  int index = 0;
  int target = 1;
  std::vector<Reward> rewards{{CurrencyType::Soft, 1000.f}, {CurrencyType::Level, 100.f}};
};

/// What is saved of a level.
class StageLevelData : public ItemData {
 public:
  int currentRank = 0;  ///< Above 0, it opens the next level at load.
  float bestRecord = 0.f;
  int totalLose = 0;
  int totalWin = 0;
  int totalPlay = 0;
  int totalComplete = 0;
};

/// A level. Its id is the path of its template, and its index runs on across stages.
class StageLevel : public StageLevelData {
 public:
  GameMode mode = GameMode::Time;
  std::string thumbnail;  ///< A sprite's path; unless authored, the id and "_thumb".
  float timeOut = 60.f;   ///< Seconds.
  std::vector<MissionData> missions;
  std::string stageID;  ///< Filled by the game manager.

  /// Both are null, without a word, when missing.
  TemplateRef GetTemplate() const;
  SpriteRef Thumbnail() const;
};

/// What is saved of a stage.
class StageData : public ItemData {
 public:
  std::vector<StageLevelData> saveLevels;
  float timeDefault = 60.f;  ///< The time limit that a reset gives its levels.
};

/// The levels of one game mode. Its description is the title of their missions.
class Stage : public StageData {
 public:
  std::string thumbnail;  ///< A sprite's path; unless authored, that of its first level.
  std::string icon;       ///< A sprite's path.
  std::vector<StageLevel> levels;

  SpriteRef Thumbnail() const;
  SpriteRef Icon() const;

  /// The selected level, or else the first.
  Ref<StageLevel> CurrentLevel();
  void SetCurrentLevel(StageLevel& level);
  Ref<StageLevel> GetCurrentOrNextLevel() { return CurrentLevel(); }
  /// Unlocks the level after the current one; after the last comes the first.
  Ref<StageLevel> UnLockNextLevel();
  GameMode GetLevelMode() const { return levels.empty() ? GameMode::Free : levels.front().mode; }

 private:
  Selection<StageLevel> currentLevel_;
};

}  // namespace ks::data
