#pragma once

#include "content/theme/placement.h"
#include "engine/scene/node.h"

namespace ks::content {

/// The sorting order of the loading screen. Whatever the player must answer during start-up goes above it.
inline constexpr int kLoadingScreenOrder = 2000;
/// The sorting order of the bar alone, as a notice after an ad: over the riding screen, the garage and the
/// result, and under every popup, which the player has to answer and a passing notice must not cover.
inline constexpr int kAdsNoticeOrder = 250;

/// The settings, the template "AdsManager", the look of the local platform's ads, and the scene "ads".
void RegisterAds();

/// The ad manager with its adapters, the consent component and the toast, which is also the loading screen.
/// Name its node "AdsManager", at the top of the splash scene.
void BuildAdsManager(Node& root);

/// Measures the room for the banner. It goes directly under "UIManager".
void AddAdsBannerObj(Node& uiManager);
/// A rectangle that fills `parent` but for the banner's strip, while the player sees ads.
Node& AddBannerArea(Node& parent, std::string name = "BannerArea");

/// A native ad, best about 760 x 200. It stays unseen unless the configuration has `adUseNative`.
Node& AddNativeAdCard(Node& parent, std::string placement, const theme::At& at);
/// Plays a rewarded video for cash. Best about 300 x 96.
Node& AddWatchAdButton(Node& parent, std::string name, std::string placement, const theme::At& at);

/// A button that opens the developers' ad controls, and those controls, for the debug mode's panel.
void AddAdsDebugPanel(Node& parent, const theme::At& buttonAt);

}  // namespace ks::content
