#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_types.h"

namespace ks::ads {

/// The units of a network that has one for each format.
struct AdUnitIdBase {
  std::string bannerUnitId;
  std::string interUnitId;
  std::string rewaredUnitId;
  std::string appOpenUnitId;
  std::string mrecUnitId;
};

using UnitIds = std::vector<std::string>;

/// Lists of units. A format moves on to its next one after a failed load.
struct AdUnitId {
  std::string appId;
  UnitIds bannerIds;
  UnitIds interIds;
  UnitIds rewardIds;
  UnitIds mrecIds;
  UnitIds appOpenIds;
  UnitIds interOpenIds;
  UnitIds mrecOpenIds;
  UnitIds rewardInterIds;
  UnitIds mrecInterIds;

  std::optional<std::string> BannerId() const { return First(bannerIds); }
  std::optional<std::string> InterId() const { return First(interIds); }
  std::optional<std::string> RewardId() const { return First(rewardIds); }
  std::optional<std::string> MrecId() const { return First(mrecIds); }
  std::optional<std::string> AppOpenId() const { return First(appOpenIds); }
  std::optional<std::string> InterOpenId() const { return First(interOpenIds); }
  std::optional<std::string> MrecOpenId() const { return First(mrecOpenIds); }
  std::optional<std::string> RewardInterId() const { return First(rewardInterIds); }
  std::optional<std::string> MrecInterId() const { return First(mrecInterIds); }

 private:
  static std::optional<std::string> First(const UnitIds& ids) {
    return ids.empty() ? std::nullopt : std::optional(ids.front());
  }
};

/// Everything that is configured about advertising. Keys live here only, and are never logged.
class AdsSettings {
 public:
  static constexpr std::string_view kResource = "AdsSettingsAsset";

  /// The same object as AdsManager::SettingsAds. Throws when the resource is missing.
  static AdsSettings& Instance();

  std::vector<AdMediation> adsNetWork{AdMediation::IRON, AdMediation::ADMOB};  ///< In order of preference.
  std::string AppsFlyerDevKey;
  std::string AppleAppId;
  std::string urlPrivacyPolicyANDROID;
  std::string urlPrivacyPolicyIOS;

  AdMediation useBanner = AdMediation::IRON;  ///< NONE switches the banner and its area off.
  BannerPos bannerPosition = BannerPos::BottomCenter;
  bool fixBannerSmallSize = false;  ///< 320 x 50, not the width of the screen.
  int customSafeBannerArea = 50;    ///< Canvas units kept free for the banner.
  AdMediation useMRec = AdMediation::ADMOB;
  int autoReLoadMax = 3;
  /// Interstitials for each rewarded video, before a video takes their place. 0 or less for no limit.
  float ratioInterPerReward = 5.f;

  bool showIRON = false;
  std::string ironAndroidAppKey;
  std::string ironIOSAppKey;

  bool showMAX = false;
  std::string maxSdkKey;
  AdUnitIdBase MAX_Android;
  AdUnitIdBase MAX_iOS;

  bool showADMOB = false;
  bool useAdmobTestAdUnitId = false;
  AdUnitId ADMOB_Android;
  AdUnitId ADMOB_iOS;

  /// Those of this phone.
  const AdUnitId& AdmobUnits() const;
  const AdUnitIdBase& MaxUnits() const;

  bool Lists(AdMediation network) const;
  /// The network list as a sum of AdMediation values; 0 for a combination that is not supported.
  int FlagsNetWork();
  void SetFlagsNetWork(int flags);

 private:
  int flagsNetWork_ = 0;
};

/// A network library that a port has to bring along.
struct PackageInfo {
  std::string name;
  std::string displayName;
  std::string version;
  std::string dowloadUrl;
  bool isRequest = true;

  std::string DownloadFileName() const { return dowloadUrl.substr(dowloadUrl.rfind('/') + 1); }
};

struct PackageInfoSettings {
  std::vector<PackageInfo> packages;
};

}  // namespace ks::ads
