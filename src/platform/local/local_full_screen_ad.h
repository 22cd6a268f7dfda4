#pragma once

#include "platform/local/ad_look.h"
#include "platform/local/ad_server.h"

namespace ks::platform {

/// Covers the game and holds its clocks while it plays. It keeps itself alive until it has closed.
class LocalFullScreenAd final : public FullScreenAd, public std::enable_shared_from_this<LocalFullScreenAd> {
 public:
  LocalFullScreenAd(AdServer& server, AdOrder order);

  bool CanShow() const override { return !isUsed_ && !isDestroyed_ && !HasExpired(); }
  void Show(RewardCallback onReward) override;
  void Destroy() override { isDestroyed_ = true; }
  std::string ResponseInfo() const override { return "local " + order_.unitId; }

 private:
  bool HasExpired() const;
  bool IsRewarded() const;
  float Duration() const;
  void Open();
  void Play();
  void Close(bool isWatchedToTheEnd);

  AdServer& server_;
  AdOrder order_;
  double loadedAt_;
  double openedAt_ = 0;
  bool isUsed_ = false;
  bool isDestroyed_ = false;
  bool wantsToClose_ = false;
  RewardCallback onReward_;
  Ref<Node> view_;
  AdLook::FullScreenParts parts_;
};

}  // namespace ks::platform
