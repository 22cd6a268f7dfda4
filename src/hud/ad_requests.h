#pragma once

#include "ads/ad_types.h"
#include "engine/engine.h"

namespace ks::hud {

/// For an interstitial: pays a video's cash, flying from `from`, if a rewarded video was served instead.
ads::AdCallback PayIfRewarded(Ref<Node> from = {});
/// Plays a rewarded video, and runs `onEarned` if it is watched while `owner` lives.
void WatchVideo(Ref<Component> owner, std::string placement, std::string item, Callback onEarned);
/// Such as "_Racing", for the current level: the end of an ad's item name.
std::string GameModeSuffix();

}  // namespace ks::hud
