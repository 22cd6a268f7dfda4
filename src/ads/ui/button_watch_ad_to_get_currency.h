#pragma once

#include "engine/engine.h"
#include "engine/ui/fwd.h"
#include "foundation/enums.h"

namespace ks::ads {

/// A button that plays a rewarded video and pays for it.
class ButtonWatchAdToGetCurrency : public Component {
 public:
  Ref<Button> button;  ///< The node's own when not set.
  foundation::CurrencyType currency = foundation::CurrencyType::Soft;
  int reward = 200;      ///< Worked out anew whenever the button is enabled.
  int maxInSession = 5;  ///< Grants until it hides itself. A single one pays double.
  int totalInSession = 0;
  std::string placement = "default";
  Ref<Text> rewardLabel;
  Ref<Node> currencyFrom;  ///< Where the coins set out; the first child when not set.
  Callback OnGetSuccess;

  void GetByAd();
  void CheckTotalInSession() { GetNode().SetActive(totalInSession < maxInSession); }
  void UpdateRewardLabel();

 private:
  void OnWake() override;
  void OnEnable() override { UpdateRewardLabel(); }
};

}  // namespace ks::ads
