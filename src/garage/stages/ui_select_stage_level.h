#pragma once

#include "data/stages/stage.h"
#include "engine/engine.h"
#include "engine/ui/fwd.h"

namespace ks::garage {

using foundation::GameMode;

/// A widget that shows one record.
template <class T>
class IIData {
 public:
  virtual ~IIData() = default;

  virtual void InitData(Ref<T> data) = 0;
  virtual void FillData() {}
  virtual void FillData(bool showGameModeInfo) = 0;
  virtual void UpdateData(Ref<T>) {}
  virtual void ResetData() {}
};

/// One track of the track list. A locked one can be tried for a day after a video. Each widget is optional.
class UISelectStageLevel : public Component, public IIData<data::StageLevel> {
 public:
  Ref<Node> contentTransform;
  Ref<CanvasGroup> canvasGroup;
  Ref<Button> button;  ///< The one on its node, when unset.
  Ref<Image> thumbnail;
  Ref<Text> levelName, modeName;
  Ref<Node> checkMark, lockObject;
  Ref<Button> buttonAdsTrial;
  Ref<Text> winRate;
  Ref<Image> iconMode;
  SpriteRef iconTime, iconTrial, iconDestroy, iconJump, iconPvp, iconFree;
  Ref<Text> bestScore;
  Ref<Image> iconRank;
  std::vector<SpriteRef> iconRanks;
  Ref<data::StageLevel> data;
  Signal<> onFilled;  ///< For whatever else a template shows of the level.

  void InitData(Ref<data::StageLevel> level) override;
  using IIData::FillData;
  void FillData(bool showGameModeInfo) override;
  void SetActive(bool active) { GetNode().SetActive(active); }

  GameMode Mode() const { return data ? data->mode : GameMode::All; }
  bool IsCanPlay() const { return data->IsTrial() || data->isUnlocked; }
  bool IsCanTrial() const;
  void OnSelected();
  void AdsTrialClick();

 private:
  void OnWake() override;
  void FillLock();
  void FillMode(bool shown);
};

}  // namespace ks::garage
