/*
 * Declares an adapter that checks its unit ids and keeps statuses. Reward, interstitial and banner
 * use the slots of AdsBase, while the medium rectangle has a slot and flags of its own here.
 */
#pragma once

#include "ads/adapters/ads_base.h"

namespace ks::ads {

/// Keeps the place of the network MAX, whose library the game does not carry. It is never ready.
class MaxHelper : public AdsBase {
 public:
  // The base constructor marks only its own three slots with the network, so this one is marked
  // here.
  MaxHelper() : AdsBase(AdMediation::MAX) { rectangle.mediation = mediation; }

  // The ids are empty until Init has run, and calls made before that are refused with a log line.
  std::string interId;
  std::string rewardId;
  std::string bannerId;
  std::string appOpenUnitId;
  std::string mrecUnitId;
  bool BannerIsInit = false;
  // A plain AdSlot has no callback or retry count, so the base's BeginShow, Fail and Retry cannot
  // take it.
  AdSlot rectangle{AdType::Mrec};
  bool MRecIsInit = false;
  bool rectangleIsReady = false;

  void Init(bool isDebug);
  void ShowVideoRewarded(AdCallback onSuccess, std::string placementName, std::string itemName) override;
  void ShowInterstitial(AdCallback onSuccess, std::string placementName, std::string itemName) override;

  // The result is dropped: the check serves only to log a missing id.
  void RewardInit() override { CheckId(rewardId, kNoRewardId); }
  void RewardLoad() override { CheckId(rewardId, kNoRewardId); }
  void RewardOnReady(const AdPayload&) override {}
  void InterInit() override { CheckId(interId, kNoInterId); }
  void InterLoad() override;
  // This sets the status and clears the retry count, but InterIsReady still gives the base's
  // false.
  void InterOnReady(const AdPayload&) override { SetReady(inter); }

  void BannerInit() override;
  void BannerLoad() override;
  void BannerShow() override {}
  void BannerHide() override {}
  void BannerDestroy() override { CheckId(bannerId, kNoBannerId); }
  void OnBannerAdLoadFailedEvent() {}
  void OnBannerAdLoadedEvent();

  AdEvent StatusRectangle() const { return rectangle.Status(); }
  void SetStatusRectangle(AdEvent status) { rectangle.SetStatus(status); }
  void MrecShow();
  void MrecHide() {}
  void MRecInit();
  void MRecLoad();

 private:
  static constexpr std::string_view kNoRewardId = "Reward Id is NULL or EMPTY --> return";
  static constexpr std::string_view kNoInterId = "Inter Id is NULL or EMPTY --> return";
  static constexpr std::string_view kNoBannerId = "Banner Id is NULL or EMPTY --> return";

  /// Logs `complaint` for an empty id, and gives false for it.
  bool CheckId(const std::string& id, std::string_view complaint) const;
};

}  // namespace ks::ads
