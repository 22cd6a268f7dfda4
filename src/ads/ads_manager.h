#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/ad_types.h"
#include "ads/ads_settings.h"
#include "engine/engine.h"
#include "engine/ui/fwd.h"
#include "platform/ad_types.h"
#include "platform/phone.h"
#include "services/analytics/event_parameters.h"

namespace ks::data {
class GameConfig;
class UserData;
}  // namespace ks::data

namespace ks::ads {

class AdmobHelper;
class AdsBannerArea;
class AdsToast;
class IronHelper;
class MaxHelper;

/// The one door to advertising: screens ask it for ads, and the adapters report to it.
///
///     AdsManager::ShowVideoReward([self = Ref(this)](AdEvent event, AdType) {
///       if (self && event == AdEvent::ShowSuccess) self->Pay();
///     }, "Garage", "paint");
///
/// Rewards are paid by whoever asked, never here. The first manager to wake stays for the whole launch.
class AdsManager : public Component {
 public:
  static constexpr std::string_view kTemplate = "AdsManager";
  static inline Global<Ref<AdsManager>> instance;

  Ref<AdsToast> adsToast;
  Ref<Component> adsSplash;
  Ref<IronHelper> iron;
  Ref<MaxHelper> max;
  Ref<AdmobHelper> admob;
  bool isDebug = false;         ///< Follows the debug mode.
  Ref<UiRect> parentTransform;  ///< What the banner's share is measured against; found when not set.

  // Start-up

  static inline Global<bool> IsInit;
  /// Makes the manager from its template when there is none, and throws when that fails.
  static void CheckInstance();
  static void Init(bool initBanner = true);
  static Routine DOInit(bool initBanner = true);

  /// Throws when the asset is missing.
  static AdsSettings& SettingsAds();
  static void SetSettingsAds(std::shared_ptr<AdsSettings> settings);
  static const std::vector<AdMediation>& AdsNetwork() { return SettingsAds().adsNetWork; }
  static AdMediation DefaultMediation();
  static Ref<AdmobHelper> ADMOB();
  /// The live ones; before the game data has loaded, fallbacks.
  static data::GameConfig& GameConfig();
  static data::UserData& UserData();

  // Full-screen ads

  /// A rewarded video may stand in for a missing interstitial. Each request copies it from the configuration.
  static inline Global<bool> interToReward;

  /// May be served by a rewarded video. `forceToShow` skips the pacing, but not the player's freedom from
  /// ads.
  static void ShowInterstitial(AdCallback onSuccess, std::string placementName = {},
                               std::string itemName = {}, bool forceToShow = false);
  /// ShowSuccess comes once, and only when the reward is earned.
  static void ShowVideoReward(AdCallback onSuccess, std::string placementName = {},
                              std::string itemName = {});
  /// The cash for one rewarded video. It grows with the ads watched.
  static int SoftCurrencyByReward();
  /// Each of these two logs, and may clear a request that was never followed up: do not poll them.
  static bool IsTimeToShowAds();
  static bool IsTimeToShowAdOpen();
  /// The player is a VIP or has removed ads.
  static bool IsNotShowAds();
  static bool InterIsReady();
  static bool RewardIsReady();
  /// Whether a rewarded video asked for now would be shown: a rewarded ad of any network in the chain, or
  /// the rewarded interstitial that stands in for one.
  static bool CanShowVideoReward();

  // Banner and medium rectangle. Without a manager each of these only makes one.

  static inline Global<bool> IsShowBannerRequest;
  static inline Global<bool> IsShowMrecRequest;
  static inline Global<std::vector<Ref<AdsBannerArea>>> AdsBannerAreaList;
  static void InitBanner();
  static void ShowBanner();
  static void HideBanner();
  static void DestroyBanner();
  /// The offset is in layout units, of which the rectangle has 300 x 250; y is up.
  static void ShowMrec(BannerPos position, Vec2i offsetPosition = {0, 0});
  static void HideMrec();
  static Routine UpdateBannerArea();

  // Reports. Each does its work when the dispatcher next runs.

  static inline Global<Signal<AdType, AdEvent, std::string /*placement*/, std::string /*item*/>>
      OnStateChanged;
  /// The last report about a full-screen format.
  static inline Global<AdEvent> LastAdEvent;
  static inline Global<AdType> LastAdType;
  static inline Global<AdMediation> LastMediation;
  /// Since this launch.
  static inline Global<int> TotalInterSuccess;
  static inline Global<int> TotalRewardSuccess;
  static inline Global<int> TotalSuccess;
  /// When a full-screen ad last succeeded or closed; at first, when the manager was first used.
  static DateTime& LastTimeShowAd();

  static void SetStatus(AdMediation mediation, AdType adType, AdEvent adEvent,
                        std::string placementName = "default", std::string itemName = "default",
                        std::string adUnitId = {});
  static services::EventParameters ParamsBase(AdType adType, std::string_view placementName,
                                              std::string_view itemName, AdMediation mediation,
                                              std::string_view adUnitId);
  static void LogEvent(AdType adType, AdEvent adEvent, std::optional<services::EventParameters> eventParams);
  static void LogEvent(AdType adType, std::string eventName,
                       std::optional<services::EventParameters> eventParams);
  static void LogEventTotalAds(AdType adType, std::string placementName, std::string itemName,
                               AdMediation mediation, std::string adUnitId);
  static void LogImpressionData(AdMediation mediation, std::string placement, std::string adUnitId,
                                std::optional<platform::AdValue> data);
  /// Stops time and sound, or sets both to 1, whatever they were before.
  static void PauseApp(bool pause);

  static bool IsConnected();
  /// "Wifi", "Carrier" or "None", as of the last full-screen request.
  static std::string InternetStatus();

  // For developers

  /// Skips the ad of a default network other than ADMOB, to try the fallbacks.
  static inline Global<bool> TestForceBackup;
  static void TestInterstitial();
  static void TestVideoReward();
  /// The action of one control of the debug panel; ads/ui/ads_manager_ui.h has the names.
  static void TriggerEvent(std::string_view eventName, bool isOn);

  static bool IsDebug() { return instance && instance->isDebug; }
  // These three write in debug mode only.
  template <class... Args>
  static void Log(fmt::format_string<const Args&...> format, const Args&... args) {
    if (IsDebug()) Log::Write(LogLevel::Info, fmt::format(format, args...));
  }
  template <class... Args>
  static void LogWarning(fmt::format_string<const Args&...> format, const Args&... args) {
    if (IsDebug()) Log::Write(LogLevel::Warning, fmt::format(format, args...));
  }
  template <class... Args>
  static void LogError(fmt::format_string<const Args&...> format, const Args&... args) {
    if (IsDebug()) Log::Write(LogLevel::Error, fmt::format(format, args...));
  }
  static void LogException(const std::exception& ex, std::string_view where = "AdsManager") {
    Log::Exception(ex, where);
  }

 private:
  void OnWake() override;
  void OnStart() override;
  void CheckAppOpen();
  static Routine IEShowAdOpen();
  static void RefreshInternetStatus();
  static Ref<UiRect> FindInterfaceRoot();
  static void NoteFullScreenStatus(AdMediation mediation, AdType adType, AdEvent adEvent);

  static constexpr std::string_view kMissingMessage =
      "[AdsManager] The ad manager object could not be found: add the template \"AdsManager\" from the "
      "resources to the scene";

  static inline Global<platform::Reachability> internetStatus_;
  static inline Global<BannerPos> lastMrecPos_;
  static inline Global<Vec2i> lastOffsetPosition_{Vec2i{0, 0}};
};

}  // namespace ks::ads
