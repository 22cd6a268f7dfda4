#pragma once

#include <deque>

#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"
#include "foundation/enums.h"
#include "hud/popups/slowing_popup.h"

namespace ks::hud {

/// Pays for a notable trick: plainly, or multiplied for a video. Rewards wait their turn, and are dropped
/// unpaid when the state leaves Play.
class UIMissionReward : public SlowingPopup {
 public:
  struct Reward {
    foundation::MissionType type = foundation::MissionType::DriftTime;
    float questValue = 0.f;
    float targetValue = 0.f;  ///< 0 or less for none.
    int reward = 0;
    float multiReward = 0.f;
    std::string unit;

    float Multiplied() const { return multiReward * static_cast<float>(reward); }
  };

  static inline Global<Ref<UIMissionReward>> instance;
  static inline Global<bool> isShow;  ///< Also between two queued rewards.

  std::string descriptionPrefix = "Congratulations on completing the mission ";
  Ref<Text> textTitle, textReward, textMultiReward, textAutoAccept;
  Ref<Button> normalRewardBtn, scaleRewardBtn;
  Ref<Image> icon;
  std::vector<SpriteRef> icons;

  /// While a mission is being offered, the plain reward is paid unasked.
  static void Show(foundation::MissionType type, float questValue, float targetValue, int reward,
                   std::string targetUnit, float multiReward, int autoAcceptTime);
  static void Hide();

  void GetMultiReward(std::string_view action);
  void GetNormalReward();

 private:
  void OnWake() override;
  void BeginCountDown(int autoAcceptTime, float multiReward);
  void ShowReward();
  void ShowRewardLater();
  /// Hides the popup and pays, unless that showing is over.
  bool Settle(int showing, int amount);

  std::deque<Reward> rewards_;
  Reward rewardData_;
  int showing_ = 0;  ///< Counts the showings, so that a late video cannot pay for another.
  bool isUnsettled_ = false;
  Tween nextShow_;
};

}  // namespace ks::hud
