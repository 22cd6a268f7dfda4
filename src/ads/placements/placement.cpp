/*
 * Walks a list of ad units one load at a time: LoadInTurn repeats the caller's load,
 * ChooseUsableUnit picks its unit and AwaitLoad times it, and adUnitIdIndex, which the last two
 * advance on failure, carries the walk forward.
 */
#include "ads/placements/placement.h"

#include "ads/ads_manager.h"

namespace ks::ads {

void AdPlacement::InitAd(UnitIds list, std::string placement, std::string item) {
  if (AdsManager::IsNotShowAds()) return;
  TakeUnits(std::move(list));
  placementName = std::move(placement);
  itemName = std::move(item);
}

// `loadOne` must either reach LoadAvaiable or advance adUnitIdIndex, or the loop never ends.
Routine AdPlacement::LoadInTurn(std::function<Routine()> loadOne) {
  while (Status() != AdEvent::LoadAvaiable && adUnitIdIndex < std::ssize(adUnitIdList)) co_await loadOne();
  // Back to the first unit whether or not an ad was found, so that the next call goes through the
  // whole list again.
  adUnitIdIndex = 0;
}

Routine AdPlacement::AwaitLoad(Callback onGiveUp) {
  for (float waited = 0.f; IsLoading(); waited += Time::RealDelta()) {
    if (waited >= kLoadTimeOut) {
      // This status also takes the placement out of IsLoading before `onGiveUp` runs.
      SetStatus(AdEvent::LoadTimeOut);
      ++adUnitIdIndex;
      co_return onGiveUp();
    }
    co_await NextFrame();
  }
}

bool AdPlacement::ChooseUsableUnit(const TestUnit& testUnit, std::string_view tag) {
  ChooseUnit(testUnit);
  if (!adUnitId.empty()) return true;
  AdsManager::LogError("{}load FAILED: UnitId NULL or Empty --> RETURN!!!", tag);
  ++adUnitIdIndex;
  return false;
}

}  // namespace ks::ads
