#pragma once

#include <string>

#include "ads/ad_types.h"

// The ad manager's choice of a network. Screens go through AdsManager; all of this needs its instance.
namespace ks::ads {

bool IsReady(AdMediation network, AdType type);

/// Reports the request and hands it to the first adapter in the default network's chain that has an ad. When
/// none has, it answers so and sees to it that the next request fares better. `type` is Inter or Reward.
void RunFallbackChain(AdType type, const AdCallback& onResult, const std::string& placementName,
                      const std::string& itemName);
/// Whether a request of `type` made now would find an ad along that chain, without asking for one.
bool CanServe(AdType type);

/// Queues the start of the network that backs the others up, and the first load of one of its formats.
void StartBackup(AdType format);

}  // namespace ks::ads
