/*
 * Groups ad formats into rewarded and interstitial-like ones; Banner, Mrec, MrecOpen, InGame and
 * Native are in neither group, so IsFullScreen is false for them.
 */
#pragma once

#include "foundation/enums.h"

namespace ks::foundation {

constexpr bool IsRewarded(AdType type) { return type == AdType::Reward || type == AdType::RewardInter; }

constexpr bool IsInterstitialLike(AdType type) {
  using enum AdType;
  return type == Inter || type == AppOpen || type == InterOpen || type == MrecInter || type == NativeInter;
}

constexpr bool IsFullScreen(AdType type) { return IsRewarded(type) || IsInterstitialLike(type); }

}  // namespace ks::foundation
