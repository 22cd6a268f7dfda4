/*
 * Scales the reward for an ad with the number of ads watched.
 */
#include "data/prices.h"

#include "data/profile/saturate.h"
#include "engine/core/scalar.h"

namespace ks::data {

int SoftCurrencyByReward(GameConfig& config, const UserData& user) {
  constexpr int64_t kLargestGrowth = 5;
  const int base = config.RewardByAd();
  const float growth = static_cast<float>(user.AdTotal()) * config.RewardLevelScale() + 1.f;
  // With a base of 100 and a scale of 0.5, 3 ads give 250, while 10 ads reach 600 and are cut to
  // 500.
  return Clamp(FloorToInt(growth * static_cast<float>(base)), base, Saturate(kLargestGrowth * base));
}

}  // namespace ks::data
