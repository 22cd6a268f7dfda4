#pragma once

#include "ads/ads_manager.h"

namespace ks::ads {

/// What AdsManager::TriggerEvent understands.
namespace test_names {
inline constexpr std::string_view kForceBackup = "TestForceBackup";
inline constexpr std::string_view kUseTest = "AdUseTest";
inline constexpr std::string_view kUseBackup = "AdUseBackup";
inline constexpr std::string_view kUseBackupBannerInter = "AdUseBackupBannerInter";
inline constexpr std::string_view kUseBackupRewardInter = "AdUseBackupRewardInter";
inline constexpr std::string_view kIsRemoveAds = "IsRemoveAds";
inline constexpr std::string_view kInterstitial = "TestInterstitial";
inline constexpr std::string_view kVideoReward = "TestVideoReward";
inline constexpr std::string_view kMrecDefault = "TestMrecDefault";
inline constexpr std::string_view kRequestReadPhoneState = "RequestReadPhoneState";  ///< Does nothing.
}  // namespace test_names

/// One switch or button of the ads debug panel.
class AdsManagerUI : public Component {
 public:
  Ref<Toggle> toggle;  ///< The node's own when not set, and likewise the button.
  Ref<Button> button;
  std::string eventName;

 private:
  void OnWake() override;
  void OnEnable() override;
};

/// Hides the medium rectangle whenever its screen appears.
class AdsManagerMrecHelper : public Component {
  void OnEnable() override { AdsManager::HideMrec(); }
};

}  // namespace ks::ads
