#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/enum.h"

namespace ks::platform {

KS_ENUM(AdFormat, Interstitial, Rewarded, RewardedInterstitial, AppOpen, Banner, MediumRectangle, Native);

/// Why an ad could not be shown.
struct AdError {
  std::string message;
};

/// Why no ad came.
struct LoadAdError {
  std::string message;
};

/// What one impression earned.
struct AdValue {
  int64_t micros = 0;  ///< Millionths of the currency's unit.
  std::string currencyCode;
};

struct AdReward {
  std::string type;
  int amount = 0;
};

struct AdRequest {
  std::map<std::string, std::string> extras;
};

}  // namespace ks::platform
