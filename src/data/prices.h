#pragma once

#include "data/config/game_config.h"
#include "data/profile/user_data.h"

namespace ks::data {

/// The cash for one rewarded video. It grows with every ad watched, up to five times `rewardByAd`.
int SoftCurrencyByReward(GameConfig& config, const UserData& user);

}  // namespace ks::data
