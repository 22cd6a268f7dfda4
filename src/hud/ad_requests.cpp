/*
 * Builds the callbacks and item names that go with ad requests.
 */
#include "hud/ad_requests.h"

#include "ads/ads_manager.h"
#include "data/currency_manager.h"
#include "data/hub/data_manager.h"

namespace ks::hud {

using ads::AdEvent;
using ads::AdsManager;

ads::AdCallback PayIfRewarded(Ref<Node> from) {
  return [from](AdEvent event, ads::AdType type) {
    if (event == AdEvent::ShowSuccess && ads::IsRewarded(type))
      data::CurrencyManager::AddSoft(AdsManager::SoftCurrencyByReward(), from);
  };
}

void WatchVideo(Ref<Component> owner, std::string placement, std::string item, Callback onEarned) {
  AdsManager::ShowVideoReward(
      [owner, onEarned = std::move(onEarned)](AdEvent event, ads::AdType) {
        // The owner is tested when the event arrives, not when the video is requested, because
        // `onEarned` may use it, as UIBoosterButton's does.
        if (owner && event == AdEvent::ShowSuccess) onEarned();
      },
      std::move(placement), std::move(item));
}

std::string GameModeSuffix() {
  // Needs a current level, which is read without a check.
  return fmt::format("_{}", data::DataManager::StageDatas()->CurrentLevel()->mode);
}

}  // namespace ks::hud
