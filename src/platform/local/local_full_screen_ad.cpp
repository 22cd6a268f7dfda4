/*
 * Plays one ad over the game, from Show through Open and repeated Play steps to Close. Each step
 * books the next through the pump with a shared pointer, which keeps the ad alive meanwhile. An ad
 * is good for one Show, whether or not it succeeds. The game's clocks are held from Open to Close,
 * so the ad times itself by the platform's clock.
 */
#include "platform/local/local_full_screen_ad.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "platform/local/pump.h"

namespace ks::platform {
namespace {

using Failure = AdServer::Failure;

constexpr float kClosableAfter = 1.f;
constexpr float kInterstitialTime = 3.f;
constexpr float kRewardedTime = 5.f;

}  // namespace

LocalFullScreenAd::LocalFullScreenAd(AdServer& server, AdOrder order)
    : server_(server), order_(std::move(order)), loadedAt_(Time::PlatformElapsed()) {}

bool LocalFullScreenAd::HasExpired() const {
  // Without the Expires setting an ad stays good however old it is.
  return server_.Fails(order_, Failure::Expires) &&
         Time::PlatformElapsed() - loadedAt_ >= static_cast<double>(server_.Settings().lifetime);
}

bool LocalFullScreenAd::IsRewarded() const {
  return order_.format == AdFormat::Rewarded || order_.format == AdFormat::RewardedInterstitial;
}

float LocalFullScreenAd::Duration() const { return IsRewarded() ? kRewardedTime : kInterstitialTime; }

void LocalFullScreenAd::Show(RewardCallback onReward) {
  if (isDestroyed_) return;
  // Asked before the ad is marked as used, since CanShow looks at that mark.
  const bool canShow = CanShow();
  isUsed_ = true;
  if (canShow) onReward_ = std::move(onReward);
  Pump::After(server_, 0.f, [self = shared_from_this(), canShow] {
    if (!canShow) return self->onShowFailed({"The ad has expired or has been shown."});
    // Checked when the task runs: of two ads shown together, the first opens and holds the clocks,
    // and the second fails here.
    if (Time::IsHeld()) return self->onShowFailed({"Another ad is on the screen."});
    if (self->server_.Fails(self->order_, Failure::ShowFails))
      return self->onShowFailed({"The ad could not be shown."});
    self->Open();
  });
}

void LocalFullScreenAd::Open() {
  view_ = OpenOverlay("FullScreenAd", Overlay::FullScreenAd, [this](Node& canvas) {
    if (const auto look = AdLook::Find())
      parts_ = look->DrawFullScreen(canvas, order_.format, server_.NextSerial());
  });
  // The view goes before this ad does.
  if (parts_.closeButton) parts_.closeButton->Get<Button>()->onClick.Add([this] { wantsToClose_ = true; });
  openedAt_ = Time::PlatformElapsed();
  Time::SetHeld(true);
  // The next step is booked before the listeners run, so an exception from one cannot leave the ad
  // open for good.
  Play();

  Guarded("ad opened", [this] { onOpened(); });
  Guarded("ad impression", [this] { onImpression(); });
  onPaid(AdServer::ValueOf(order_.format));
}

void LocalFullScreenAd::Play() {
  const auto elapsed = static_cast<float>(Time::PlatformElapsed() - openedAt_);
  const bool isClosable = elapsed >= kClosableAfter;
  // The full time is tested first, so a tap on the last step still earns the reward. A rewarded ad
  // closed at 2 of its 5 seconds earns nothing.
  if (elapsed >= Duration()) return Close(true);
  if (isClosable && (wantsToClose_ || server_.Fails(order_, Failure::ClosedEarly))) return Close(false);

  Pump::After(server_, 0.f, [self = shared_from_this()] { self->Play(); });
  if (parts_.closeButton) parts_.closeButton->SetActive(isClosable);
  if (parts_.animate && view_) parts_.animate(elapsed, Duration());
}

void LocalFullScreenAd::Close(bool isWatchedToTheEnd) {
  CloseOverlay(view_);
  // The clocks run again before the listeners hear of it, and the reward comes before onClosed.
  Time::SetHeld(false);
  if (isWatchedToTheEnd && IsRewarded() && onReward_)
    Guarded("ad reward", [this] { onReward_({"Reward", 1}); });
  onClosed();
}

}  // namespace ks::platform
