#pragma once

#include "data/items/level_data.h"
#include "engine/engine.h"
#include "engine/ui/fwd.h"

namespace ks::garage {

/// A bar with counters for a level, its points so far and the points that it takes. Labels are optional.
class UIProcess : public Component {
 public:
  Ref<Text> nameLabel, desciptionLabel;
  Ref<UiRect> processTransform;  ///< Its x scale is the share reached.
  float curentProcess = 0.f;
  Ref<Text> curentProcessLabel;
  float processComplete = 0.f;
  Ref<Text> processCompleteLabel;
  int currentLevel = 1;
  Ref<Text> currentLevelLabel;

  virtual void Init(std::string_view name, std::string_view descipton);
  /// A full bar takes a second to grow; then `onComplete` runs.
  virtual void FillData(float process, float complete, int level, Callback onComplete);

 protected:
  void OnWake() override;
};

/// Shows the player's level, and plays each level-up that is due.
class UIPlayerLevel : public UIProcess {
 public:
  static inline Global<Ref<UIPlayerLevel>> instance;

  static float Process();
  static void SetProcess(float process);
  void OnPlayerDataChanged(data::LevelData& data);
  void OnDataManagerLoaded();

 private:
  void OnWake() override;
};

}  // namespace ks::garage
