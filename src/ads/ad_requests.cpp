// Requests for full-screen ads, and the gates in front of them.
#include "ads/adapters/admob_helper.h"
#include "ads/ads_manager.h"
#include "ads/fallback_chain.h"
#include "data/hub/data_manager.h"
#include "data/prices.h"

namespace ks::ads {
namespace {

constexpr int64_t kAdsThatSlowThePace = 2;

// True while the last ad event belongs to a full-screen format and lies between the request and
// the close. Close itself counts as busy, so the gates stay shut until another event replaces it.
bool IsBusyWithFullScreenAd() {
  using enum AdEvent;
  const AdEvent last = *AdsManager::LastAdEvent;
  return IsFullScreen(*AdsManager::LastAdType) &&
         (last == ShowRequest || last == Show || last == ShowSuccess || last == Close);
}

/// `opening` is the first part of the line that it logs, which tells the two gates apart.
bool HasIntervalPassed(float threshold, std::string_view opening) {
  const double elapsed = Time::Now().SecondsSince(AdsManager::LastTimeShowAd());
  const bool isBusy = IsBusyWithFullScreenAd();
  // Whole seconds are compared: a threshold of 30 passes at 30.0, while one of 30.5 fails at 30.9,
  // where the floor is 30, and passes at 31.
  const bool result = !isBusy && static_cast<double>(threshold) <= std::floor(elapsed);
  // A request still pending once the threshold has passed since the last show would keep the gate
  // shut. Clearing it lets a later call pass; this call still returns false, because `result` was
  // settled before.
  if (isBusy && *AdsManager::LastAdEvent == AdEvent::ShowRequest &&
      elapsed > static_cast<double>(threshold)) {
    Log::Warning("[AdsManager] ----------------> RESET SHOW REQUEST");
    AdsManager::LastAdEvent = AdEvent::None;
  }
  Log::Warning("{}{} - totalTimePlay: {} - timePlayToShowAds: {} is {} is {} --> return {}", opening,
               ToText(result), FormatNumber(elapsed, "#0.0"), ToText(threshold), *AdsManager::LastAdType,
               *AdsManager::LastAdEvent, ToUpper(ToText(result)));
  return result;
}

// The order of the checks matters: IsNotShowAds and InReview refuse even a forced request, while
// `forceToShow` skips only the level and the interval.
bool IsInterstitialAllowed(bool forceToShow) {
  const data::UserData& user = AdsManager::UserData();
  if (AdsManager::IsNotShowAds() || data::DataManager::InReview()) {
    Log::Warning(
        "[AdsManager] ----------------> IsNotShowAds: isVIP: {} isRemovedAds: {} isTimeToShowAdOpen --> "
        "return FALSE",
        ToText(user.IsVIP()), ToText(user.IsRemovedAds()));
    return false;
  }
  if (forceToShow) return true;

  if (const int fromLevel = AdsManager::GameConfig().AdShowFromLevel(); user.totalComplete < fromLevel) {
    Log::Warning(
        "[AdsManager] ----------------> totalComplete/adShowFromLevel {}/{} --> return FALSE --> Please make "
        "sure UserData.totalComplete >= GameConfig.adShowFromLevel",
        user.totalComplete, fromLevel);
    return false;
  }
  return AdsManager::IsTimeToShowAds();
}

bool IsRewardedVideoDue() {
  const float ratio = AdsManager::SettingsAds().ratioInterPerReward;
  // The 0.001 makes this a division of doubles and lifts exact ratios over the limit; the 1 keeps
  // the divisor from being zero before the first reward. With a ratio of 2 and one reward so far,
  // 3 interstitials give 3.001 / 2 = 1.5005 and stay, while 4 give 2.0005 and switch to a video.
  const double quotient = (*AdsManager::TotalInterSuccess + 0.001) / (*AdsManager::TotalRewardSuccess + 1);
  if (ratio <= 0.f || quotient < static_cast<double>(ratio)) return false;
  AdsManager::Log("[AdsManager] ShowInterstitial RatioInterPerReward {}/{}", ToText(quotient), ToText(ratio));
  return true;
}

std::string Readiness(AdMediation network, AdType type) { return ToText(IsReady(network, type)); }

bool IsAnyNetworkReady(AdType type) {
  using enum AdMediation;
  return AdsManager::instance && (IsReady(IRON, type) || IsReady(MAX, type) || IsReady(ADMOB, type));
}

// The callback holds only a view of `opening`, so pass text that outlives it, such as a literal.
AdCallback LogAnswer(std::string_view opening) {
  return [opening](AdEvent event, AdType) { Log::Info("{}{}", opening, event); };
}

}  // namespace

void AdsManager::ShowInterstitial(AdCallback onSuccess, std::string placementName, std::string itemName,
                                  bool forceToShow) {
  CheckInstance();
  try {
    Init(true);
    interToReward = GameConfig().forceInterToReward;
    Log::Warning(
        "[AdsManager] ShowInterstitial IRON {} MAX {} ADMOB {} ADMOB InterReward {} LastAdEvent {} Placement "
        "{} Item {}",
        Readiness(AdMediation::IRON, AdType::Inter), Readiness(AdMediation::MAX, AdType::Inter),
        Readiness(AdMediation::ADMOB, AdType::Inter), Readiness(AdMediation::ADMOB, AdType::RewardInter),
        *LastAdEvent, placementName, itemName);
    // A refusal is answered too, so a caller that waits for the callback can go on.
    if (!IsInterstitialAllowed(forceToShow)) return Answer(onSuccess, AdEvent::ShowNotTime, AdType::Inter);
    // Only a request that has passed the gates can turn into a video; the answers that
    // ShowVideoReward gives then carry the Reward format.
    if (IsRewardedVideoDue()) return ShowVideoReward(onSuccess, placementName, itemName);
    RunFallbackChain(AdType::Inter, onSuccess, placementName, itemName);
  } catch (const std::exception& exception) {
    LogException(exception, "AdsManager.ShowInterstitial");
    Answer(onSuccess, AdEvent::ShowFailed, AdType::Inter);
  }
}

// Checks neither the interval nor IsNotShowAds, so players who are spared other ads can still ask
// for a reward.
void AdsManager::ShowVideoReward(AdCallback onSuccess, std::string placementName, std::string itemName) {
  try {
    if (!instance) {
      Log::Error("{}", kMissingMessage);
      return Answer(onSuccess, AdEvent::ShowNotAvailable, AdType::Reward);
    }
    Init(true);
    // A pending request of any format blocks, but an ad on screen blocks only if it is rewarded.
    if (*LastAdEvent == AdEvent::ShowRequest || (*LastAdEvent == AdEvent::Show && IsRewarded(*LastAdType))) {
      Log::Warning("[AdsManager] ShowVideoReward - is ShowRequest --> RETURN");
      return Answer(onSuccess, AdEvent::ShowNotTime, AdType::Reward);
    }
    Log::Warning(
        "[AdsManager] ShowVideoReward IRON {} MAX {} ADMOB Reward {} ADMOB InterReward {} LastAdEvent {} "
        "Placement {} Item {}",
        Readiness(AdMediation::IRON, AdType::Reward), Readiness(AdMediation::MAX, AdType::Reward),
        Readiness(AdMediation::ADMOB, AdType::Reward), Readiness(AdMediation::ADMOB, AdType::RewardInter),
        *LastAdEvent, placementName, itemName);
    RunFallbackChain(AdType::Reward, onSuccess, placementName, itemName);
  } catch (const std::exception& exception) {
    LogException(exception, "AdsManager.ShowVideoReward");
    Answer(onSuccess, AdEvent::Exception, AdType::Reward);
  }
}

int AdsManager::SoftCurrencyByReward() { return data::SoftCurrencyByReward(GameConfig(), UserData()); }

bool AdsManager::IsTimeToShowAds() {
  // With a base of 60, an addition of 10 and five ads watched, the count is cut to 2 and the wait
  // is 60 + 10 * 2 = 80 seconds.
  const auto watched = static_cast<float>(std::min(UserData().AdTotal(), kAdsThatSlowThePace));
  return HasIntervalPassed(GameConfig().timePlayToShowAd + GameConfig().timePlayToShowAdReduce * watched,
                           "[AdsManager] ----------------> timePlayToShowAds: ");
}

bool AdsManager::IsTimeToShowAdOpen() {
  return HasIntervalPassed(GameConfig().timePlayToShowOpenAd,
                           "[AdsManager] ----------------> isTimeToShowAdOpen:  ");
}

bool AdsManager::IsNotShowAds() { return UserData().IsVIP() || UserData().IsRemovedAds(); }

bool AdsManager::InterIsReady() { return IsAnyNetworkReady(AdType::Inter); }

bool AdsManager::RewardIsReady() { return IsAnyNetworkReady(AdType::Reward); }

bool AdsManager::CanShowVideoReward() { return instance && CanServe(AdType::Reward); }

void AdsManager::TestInterstitial() {
  // Forcing skips the level and interval checks, so this time and level matter for requests made
  // after the test; both changes stay in place. IsNotShowAds can still refuse the test.
  LastTimeShowAd() = Time::Now().AddSeconds(-180);
  GameConfig().SetAdShowFromLevel(0);
  ShowInterstitial(LogAnswer("Test Interstitial: "), "default", "default", true);
}

void AdsManager::TestVideoReward() {
  LastTimeShowAd() = Time::Now().AddSeconds(-60);
  ShowVideoReward(LogAnswer("Test VideoReward: "), "default", "default");
}

}  // namespace ks::ads
