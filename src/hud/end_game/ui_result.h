#pragma once

#include "hud/end_game/ui_result_base.h"

namespace ks::hud {

/// Shows the rank, pays for the run once, rates a race, and opens the next level after a top-three finish.
class UIResult : public UIResultBase {
 public:
  struct TitleData {
    std::string title;
    std::string rank;
    Rgba color;
  };

  /// The first to wake.
  static inline Global<Ref<UIResult>> instance;

  std::vector<TitleData> titleDatas;  ///< From first place on; four or more, the last for a lost run.
  Ref<Image> rankImage;
  Ref<Text> rankText, titleText;
  Ref<Text> levelReward, bounusReward, totalReward;
  Ref<Text> scaleReward, totalRewardScaledByAds, totalRewardScaledFTUE;
  Ref<Button> buttonScaleRewardByAds, buttonScaleRewardFTUE, buttonNoScale;
  int scaleRewardValue = 3;

  /// `playerRank` is 0 for first place. Without a bonus the run earns a tenth of its reward on top.
  virtual void Show(std::string_view level, int playerRank, float hp, int reward, int bonus,
                    Callback onShowDone);
  void Show(Callback action, Callback onShowDone) override;
  void InitResult() override;
  void Restart() override;
  void Next() override;

 private:
  void OnWake() override;
  void OnStart() override;
  void ShowAnimated(Callback onShowStart, Callback onShowDone);
  Routine Animate();
  Routine OfferButtons();
  bool IsCompleted() const;
  void SetRewardValue();
  void SetRacePoint() const;
  void UnlockAndSetNextLevel() const;
  void TakeScaledReward(Button& from);
  /// Pays, unless this result has paid already.
  void Settle(int amount, Ref<Node> from = {});

  int playerRank_ = -1;
  bool showRestart_ = false;
  int levelRewardValue_ = 0;
  int bounusRewardValue_ = 0;
  int totalRewardValue_ = 0;  ///< Still to pay.
  int totalRewardScaledValue_ = 0;
};

}  // namespace ks::hud
