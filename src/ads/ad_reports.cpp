// What the adapters report to the manager, and what it passes on to the toast and to analytics.
#include <algorithm>

#include "ads/adapters/admob_helper.h"
#include "ads/ads_manager.h"
#include "ads/fallback_chain.h"
#include "ads/ui/ads_toast.h"
#include "data/hub/data_manager.h"
#include "engine/audio/audio_listener.h"
#include "foundation/framework/main_thread_dispatcher.h"
#include "foundation/helpers/string_extend.h"
#include "platform/attribution.h"
#include "platform/services.h"
#include "services/analytics/firebase_manager.h"

namespace ks::ads {
namespace {

using foundation::MainThreadDispatcher;
using services::EventParameters;
using services::FirebaseManager;

constexpr float kLoadingTime = 10.f;
constexpr float kNoticeTime = 1.5f;
constexpr std::string_view kThanks = "Thanks for watching video...!";
// Must stay in ascending order, since it is looked up by binary search.
constexpr int64_t kMilestones[] = {1, 2, 3, 5, 10, 25, 50, 99};
constexpr int kMaxImpressionText = 40;

// Starts at the time of its own creation, so before any ad has been shown, the time since the last
// one counts from there and not from an empty date.
struct FirstUse {
  DateTime time = Time::Now();
};

Global<FirstUse> lastTimeShowAd;

std::string LowerOr(std::string_view text, std::string_view fallback) {
  return ToLower(text.empty() ? fallback : text);
}

// Chooses what to load after another network's failed load; ADMOB's own failures start nothing
// here. A failed Inter starts an Inter backup if adUseBackup is set and ADMOB has not yet
// initialised that type. Otherwise RewardInter is tried, if its own setting allows. Types other
// than Inter and Reward never count as cold, so they can only reach the second choice.
void BackUpFailedLoad(AdMediation mediation, AdType type) {
  if (mediation == AdMediation::ADMOB || !AdsManager::SettingsAds().Lists(AdMediation::ADMOB)) return;
  const AdmobHelper& admob = *AdsManager::ADMOB();
  const bool isCold =
      (type == AdType::Inter && !admob.IsInitInter()) || (type == AdType::Reward && !admob.IsInitReward());
  if (AdsManager::GameConfig().adUseBackup && isCold) {
    StartBackup(type);
  } else if (AdsManager::GameConfig().adUseBackupRewardInter) {
    StartBackup(AdType::RewardInter);
  }
}

// Raises both the session's totals and the user's own counts, which ParamsBase later reads for the
// events.
void CountSuccess(AdType type) {
  data::UserData& user = AdsManager::UserData();
  if (IsRewarded(type)) {
    ++*AdsManager::TotalRewardSuccess;
    user.SetAdRewarded(user.AdRewarded() + 1);
  } else {
    ++*AdsManager::TotalInterSuccess;
    user.SetAdInterstitial(user.AdInterstitial() + 1);
  }
  AdsManager::LastTimeShowAd() = Time::Now();
  ++*AdsManager::TotalSuccess;
}

// The defaults are what gets reported when an impression comes without a value: no revenue, in
// USD, with empty names.
struct Impression {
  std::string network;
  std::string unitName;
  std::string format;
  std::string country;
  std::string currency = "USD";
  double revenue = 0;
  double lifetimeRevenue = 0;
  int attributionNetwork = 1;
};

// Sends the paid event for each impression. The standard event goes out only if neither the
// reporting network nor the default one is ADMOB, and phones other than Android send one more
// under a name of its own.
void SendToAnalytics(AdMediation mediation, const Impression& paid) {
  const auto id = foundation::StringExtend::RegexToId;
  const platform::AnalyticsParameters parameters{{"ad_platform", id(ToText(mediation))},
                                                 {"ad_source", id(paid.network)},
                                                 {"ad_unit_name", id(paid.unitName)},
                                                 {"ad_format", id(paid.format)},
                                                 {"value", paid.revenue},
                                                 {"currency", paid.currency},
                                                 {"country", paid.country},
                                                 {"lifetime_revenue", paid.lifetimeRevenue}};
  platform::Analytics& analytics = platform::Get().Analytics();
  // That network sends the standard event by itself.
  if (mediation != AdMediation::ADMOB && AdsManager::DefaultMediation() != AdMediation::ADMOB)
    analytics.LogEvent("ad_impression", parameters);
  analytics.LogEvent("paid_ad_impression", parameters);
  if (!platform::Get().Phone().IsAndroid()) analytics.LogEvent("ad_impression_ios", parameters);
}

}  // namespace

// Returns a reference, so callers can set the time as well as read it.
DateTime& AdsManager::LastTimeShowAd() { return lastTimeShowAd->time; }

// The way in for ad reports. The work is queued for the main thread with copies of the arguments,
// so it does not depend on the caller's strings. Without an instance the report is dropped before
// anything is queued.
void AdsManager::SetStatus(AdMediation mediation, AdType adType, AdEvent adEvent, std::string placementName,
                           std::string itemName, std::string adUnitId) {
  if (!instance) return;
  MainThreadDispatcher::Enqueue([=] {
    if (IsFullScreen(adType)) {
      // Comes before the logging, so that the counts sent with a success already include it.
      NoteFullScreenStatus(mediation, adType, adEvent);
      if (adEvent == AdEvent::ShowSuccess)
        LogEventTotalAds(adType, placementName, itemName, mediation, adUnitId);
      Log::Warning("[AdsManager] ----------> {} {} {} {}", mediation, adType, adEvent, adUnitId);
    }
    (*OnStateChanged)(adType, adEvent, placementName, itemName);
    // None still reaches the listeners above but makes no event.
    if (adEvent != AdEvent::None)
      LogEvent(adType, adEvent, ParamsBase(adType, placementName, itemName, mediation, adUnitId));
  });
}

// Records the latest full-screen status, then does what the event calls for: a network check, a
// backup load, a toast or the counting of a success. Events not listed change only the three
// recorded values.
void AdsManager::NoteFullScreenStatus(AdMediation mediation, AdType adType, AdEvent adEvent) {
  LastAdEvent = adEvent;
  LastAdType = adType;
  LastMediation = mediation;
  switch (adEvent) {
    case AdEvent::LoadRequest:
    // Refreshed at each request, because ParamsBase sends the stored status and does not ask the
    // phone.
    case AdEvent::ShowRequest: RefreshInternetStatus(); break;
    case AdEvent::LoadNotAvaiable: BackUpFailedLoad(mediation, adType); break;
    case AdEvent::Show: AdsToast::ShowLoading(AdsToast::messageDefault, kLoadingTime, false); break;
    case AdEvent::ShowFailed:
    case AdEvent::ShowNotAvailable:
      AdsToast::ShowNotice("Video not ready, please try again...!", kNoticeTime);
      break;
    case AdEvent::ShowSuccess:
      if (adType != AdType::AppOpen) AdsToast::ShowNotice(kThanks, kNoticeTime);
      CountSuccess(adType);
      break;
    case AdEvent::ShowNoInternet:
      AdsToast::ShowNotice("Please check your internet connection...!", kNoticeTime);
      break;
    case AdEvent::Close:
      AdsToast::ShowNotice(kThanks, kNoticeTime);
      // Set again after the success, so that the time since the last ad runs from its closing.
      LastTimeShowAd() = Time::Now();
      break;
    default: break;
  }
}

// Reads the counters at the moment of the call, so parameters built early keep the counts of that
// time. Empty names are replaced by a fallback word, so no event carries a blank placement, item
// or id.
EventParameters AdsManager::ParamsBase(AdType adType, std::string_view placementName,
                                       std::string_view itemName, AdMediation mediation,
                                       std::string_view adUnitId) {
  const data::UserData& user = UserData();
  return {{"internet", InternetStatus()},
          {"in_session", ToText(*TotalSuccess)},
          {"session", ToText(user.Session())},
          {"ad_interstitial", ToText(user.AdInterstitial())},
          {"ad_rewarded", ToText(user.AdRewarded())},
          {"ad_total", ToText(user.AdTotal())},
          {"ad_platform", ToText(mediation)},
          {"placement", LowerOr(placementName, "default")},
          {"item", LowerOr(itemName, "default")},
          {"id", LowerOr(adUnitId, "empty")},
          {"type", ToText(adType)}};
}

void AdsManager::LogEvent(AdType adType, AdEvent adEvent, std::optional<EventParameters> eventParams) {
  // The name is built from both values in lower case: a type written Inter and an event written
  // Show give "ad_inter_show".
  LogEvent(adType, ToLower(fmt::format("ad_{}_{}", adType, adEvent)), std::move(eventParams));
}

void AdsManager::LogEvent(AdType adType, std::string eventName, std::optional<EventParameters> eventParams) {
  MainThreadDispatcher::Enqueue([=] {
    FirebaseManager::LogEvent(
        eventName,
        eventParams ? *eventParams : ParamsBase(adType, "default", "default", AdMediation::NONE, "none"));
  });
}

void AdsManager::LogEventTotalAds(AdType adType, std::string placementName, std::string itemName,
                                  AdMediation mediation, std::string adUnitId) {
  MainThreadDispatcher::Enqueue([=] {
    const EventParameters parameters = ParamsBase(adType, placementName, itemName, mediation, adUnitId);
    FirebaseManager::LogEvent("ad_success", parameters);
    // A total on the list sends a second, numbered event: 5 gives "ad_success_05" beside
    // "ad_success", while 4 gives only the plain one.
    if (const int64_t total = UserData().AdTotal(); std::ranges::binary_search(kMilestones, total))
      FirebaseManager::LogEvent("ad_success_" + FormatNumber(total, "00"), parameters);
  });
}

void AdsManager::LogImpressionData(AdMediation mediation, std::string placement, std::string adUnitId,
                                   std::optional<platform::AdValue> data) {
  MainThreadDispatcher::Enqueue([=] {
    Impression paid;
    if (data) {
      // The value comes in millionths of the currency unit, so 2,500,000 micros become 2.5.
      paid.revenue = static_cast<double>(data->micros) / 1e6;
      paid.currency = data->currencyCode;
      paid.network = "googleadmob";
      paid.unitName = FirstCharacters(adUnitId, kMaxImpressionText);
      paid.format = FirstCharacters(placement, kMaxImpressionText);
    } else {
      Log::Warning("LogImpressionData: data NULL");
    }
    // Analytics is skipped until Firebase is initialised, but the attribution report below goes
    // out either way, even for an impression without data.
    if (*FirebaseManager::AnalyticStatus == services::FirebaseStatus::Initialized)
      SendToAnalytics(mediation, paid);
    platform::Get().Attribution().LogAdRevenue(
        {paid.network,
         paid.attributionNetwork,
         paid.currency,
         paid.revenue,
         {{"country", paid.country}, {"ad_unit", paid.unitName}, {"ad_type", paid.format}}});
    Log("--------> ad_impression {} {} {} {} {} {} {}", mediation, FormatNumber(paid.revenue, "#0.000000"),
        paid.currency, paid.network, paid.unitName, paid.format, placement);
  });
}

// Stops game time and sound together. Resuming sets both to 1, not to what they were before the
// pause, so any slow motion or lowered volume is lost.
void AdsManager::PauseApp(bool pause) {
  MainThreadDispatcher::Enqueue([level = pause ? 0.f : 1.f] {
    Time::SetScale(level);
    AudioListener::SetVolume(level);
  });
}

bool AdsManager::IsConnected() { return platform::Get().Phone().IsConnected(); }

void AdsManager::RefreshInternetStatus() { internetStatus_ = platform::Get().Phone().Network(); }

// Gives the status stored by the last refresh, with the local network written as "Wifi".
std::string AdsManager::InternetStatus() {
  return *internetStatus_ == platform::Reachability::LocalNetwork ? "Wifi" : ToText(*internetStatus_);
}

}  // namespace ks::ads
