/*
 * Sets up install attribution during start-up. One component tells the service how long to wait
 * for tracking authorization. The other publishes itself on waking, and its static routine reaches
 * the start of the SDK through that instance.
 */
#include "services/analytics/attribution.h"

#include "platform/attribution.h"
#include "platform/services.h"

namespace ks::services {
namespace {

constexpr int kTrackingWaitSeconds = 60;
constexpr float kStepPause = 0.1f;

platform::ConversionListener LoggingListener() {
  return {
      [](const std::string& data) { Log::Info("[AppsFlyer] onConversionDataSuccess {}", data); },
      [](const std::string& error) { Log::Error("[AppsFlyer] onConversionDataFail: {}", error); },
      [](const std::string& data) { Log::Info("[AppsFlyer] onAppOpenAttribution {}", data); },
      [](const std::string& error) { Log::Error("[AppsFlyer] onAppOpenAttributionFailure: {}", error); },
  };
}

}  // namespace

void AppsFlyerHelper::OnStart() {
  platform::Get().Attribution().WaitForTrackingAuthorization(kTrackingWaitSeconds);
}

void AppsFlyerHelper::StartSDK() {
  const Credentials credentials = readCredentials ? readCredentials() : Credentials();
  platform::Attribution& service = platform::Get().Attribution();
  service.SetDebug(isDebug);
  // Debug mode, credentials and listener are all handed over before Start(). No listener is passed
  // at all when conversion data is not wanted.
  service.Init(credentials.devKey, credentials.appID,
               getConversionData ? std::optional(LoggingListener()) : std::nullopt);
  service.Start();
  if (isDebug) Log::Info("[AppsFlyer] started, appID: {}", credentials.appID);
}

void ATTHelper::OnWake() {
  instance = this;
  if (!appsFlyerHelper) appsFlyerHelper = GetNode().Get<services::AppsFlyerHelper>();
}

Routine ATTHelper::DOCheckATT() {
  co_await Seconds(kStepPause);
  // Without an instance or a helper the step only pauses, twice for 0.1 s.
  if (AppsFlyerHelper()) AppsFlyerHelper()->StartSDK();
  co_await Seconds(kStepPause);
}

}  // namespace ks::services
