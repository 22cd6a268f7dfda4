/*
 * Answers ad loads from the local settings: each order is recorded, matched to a configured
 * failure, and answered through Pump after a delay, or not at all. The settings are held by
 * reference and must outlive the server.
 */
#include "platform/local/ad_server.h"

#include "platform/local/pump.h"

namespace ks::platform {
namespace {

constexpr size_t kOrdersKept = 100;

}  // namespace

AdServer::Failure AdServer::FailureOf(const AdOrder& order) const {
  const LocalAdSettings& ads = Settings();
  // The most specific entry wins: a unit set to NoFill fails even if its format is set to Slow.
  if (const auto unit = ads.units.find(order.unitId); unit != ads.units.end()) return unit->second;
  if (const auto format = ads.formats.find(order.format); format != ads.formats.end()) return format->second;
  return ads.failure;
}

void AdServer::Load(const AdOrder& order, std::function<void(std::optional<LoadAdError>)> onDone) {
  orders_.push_back(order);
  if (orders_.size() > kOrdersKept) orders_.pop_front();

  const Failure failure = FailureOf(order);
  if (failure == Failure::NeverAnswers) return;
  std::optional<LoadAdError> error;
  if (failure == Failure::NoFill) error = LoadAdError{"No fill."};
  // Overrides NoFill, and also fails a load that would have been filled. NeverAnswers has returned
  // already and stays silent offline too.
  if (settings_.network == Reachability::None) error = LoadAdError{"The network is not reachable."};
  Pump::After(this, failure == Failure::Slow ? Settings().slowDelay : Settings().delay,
              [=] { onDone(error); });
}

AdValue AdServer::ValueOf(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded:
    case AdFormat::RewardedInterstitial: return {14'000, "USD"};
    case AdFormat::Interstitial:
    case AdFormat::AppOpen: return {8'000, "USD"};
    default: return {600, "USD"};
  }
}

}  // namespace ks::platform
