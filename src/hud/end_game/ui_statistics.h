#pragma once

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"

namespace ks::hud {

/// One row of a results table. It is unseen until it is filled.
class UIStatisticsContent : public Component {
 public:
  Ref<CanvasGroup> canvasGroup;
  Ref<Image> icon, background;
  Ref<Text> title, target;
  Rgba colorPlayer{0.f, 1.f, 0.f, 1.f};
  Rgba colorOther{0.5f, 0.5f, 0.5f, 1.f};
  Vec3 startPosOffset = kZero;  ///< It slides in from here.

  /// Without a picture it keeps its own. An empty title takes the row away.
  void FillData(SpriteRef picture, std::string_view titleText, std::string_view targetText, bool isPlayer);

 private:
  void OnWake() override { originalPos_ = GetNode().LocalPosition(); }
  void OnEnable() override;

  Vec3 originalPos_ = kZero;
};

class UIStatistics : public Component {
 public:
  std::vector<Ref<UIStatisticsContent>> statisticUIList;
  int playerRank = -1;
  float playerStats = 0.f;
  bool applyRankPoint = false;

  /// Gives the caller one frame to set the rank. A player without one, or who has lost, comes last.
  Routine DOFillData();
  static std::string FormatTime(float seconds);
};

}  // namespace ks::hud
