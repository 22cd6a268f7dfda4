#pragma once

#include <variant>

#include "ads/ad_slot.h"
#include "engine/engine.h"
#include "platform/ad_types.h"

namespace ks::ads {

/// What a network's library passes along with an event.
using AdPayload = std::variant<std::monostate, platform::LoadAdError, platform::AdError, platform::AdReward>;

/// One format of an adapter.
struct FormatSlot : AdSlot {
  using AdSlot::AdSlot;

  AdCallback onShowSuccess;  ///< Whoever asked for the ad that is being shown.
  bool isInit = false;
  int reloadMax = 3;    ///< Tries after failed loads. Then the format rests until something else loads it.
  int reloadCount = 0;  ///< Since the last success.
};

class IAdsBase {
 public:
  virtual ~IAdsBase() = default;

  virtual void RewardOnReady(const AdPayload& obj) = 0;
  virtual void InterOnReady(const AdPayload& obj) = 0;
  virtual void BannerInit() = 0;
  virtual void BannerLoad() = 0;
  virtual void BannerShow() = 0;
  virtual void BannerHide() = 0;
  virtual void BannerDestroy() = 0;
};

/// What the adapters of all networks share: how they react when an ad fails, succeeds or closes. Every
/// failure resumes the game first.
class AdsBase : public Component, public IAdsBase {
 public:
  const AdMediation mediation;
  const std::string TAG;
  FormatSlot reward{AdType::Reward};
  FormatSlot inter{AdType::Inter};
  FormatSlot banner{AdType::Banner};

  bool IsInitReward() const { return reward.isInit; }
  bool IsInitInter() const { return inter.isInit; }
  // A change of status is reported to the ad manager.
  AdEvent StatusReward() const { return reward.Status(); }
  void SetStatusReward(AdEvent status) { reward.SetStatus(status); }
  AdEvent StatusInter() const { return inter.Status(); }
  void SetStatusInter(AdEvent status) { inter.SetStatus(status); }
  AdEvent StatusBanner() const { return banner.Status(); }
  void SetStatusBanner(AdEvent status) { banner.SetStatus(status); }

  virtual bool RewardIsReady() const { return false; }
  virtual bool InterIsReady() const { return false; }
  virtual void ShowVideoRewarded(AdCallback onSuccess, std::string placementName, std::string itemName) = 0;
  virtual void ShowInterstitial(AdCallback onSuccess, std::string placementName, std::string itemName) = 0;

  virtual void RewardInit() = 0;
  virtual void RewardLoad() = 0;
  virtual void RewardOnLoadFailed(const AdPayload& obj);
  virtual void RewardOnShowFailed(const AdPayload& obj);
  virtual void RewardOnClose(const AdPayload& obj, const Callback& actionOnClose);
  virtual void RewardOnShowSuscess(const AdPayload& obj);

  virtual void InterInit() = 0;
  virtual void InterLoad() = 0;
  virtual void InterOnLoadFailed(const AdPayload& obj);
  virtual void InterOnShowFailed(const AdPayload& obj);
  virtual void InterOnShowSuscess(const AdPayload& obj);
  virtual void InterOnClose(const AdPayload& obj, const Callback& actionOnClose);

 protected:
  static constexpr int kReloadStep = 5;  ///< Seconds that each failed load adds to the wait.
  static constexpr float kShowDelay = 0.5f;

  explicit AdsBase(AdMediation network);

  /// The first half of a show: it tells the caller, lets the loading screen appear, and pauses the game.
  Routine BeginShow(FormatSlot& slot, AdCallback result);
  /// Resumes the game, sets the status, and answers the caller with it for the last time.
  static void Fail(FormatSlot& slot, AdEvent status);
  /// Schedules `load` under `name`, in place of a pending one, unless the tries are used up.
  void Retry(FormatSlot& slot, std::string_view name, int step, Callback load);
  static void SetReady(FormatSlot& slot);
  void LogBannerLoaded() const;
};

}  // namespace ks::ads
