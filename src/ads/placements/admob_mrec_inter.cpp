/*
 * Runs a medium rectangle as a full overlay: fade in, load if needed, pause the app, count down,
 * then let the player close it. CheckToShow stores the callback and starts Show, which either
 * answers ShowNotAvailable or hands over to the count-down. Close fades out, resumes the app and
 * answers last.
 */
#include "ads/placements/admob_mrec_inter.h"

#include "ads/ads_manager.h"
#include "engine/ui/ui.h"

namespace ks::ads {
namespace {

constexpr std::string_view kLoading = "AD is loading...";
constexpr std::string_view kThanks = "Thanks for watching";
constexpr float kFadeIn = 0.25f;
constexpr float kFadeOut = 0.125f;

}  // namespace

void AdmobMrecInter::OnStart() {
  content->GetNode().SetActive(false);
  closeButton->GetNode().SetActive(false);
  closeButton->onClick.Add(this, &AdmobMrecInter::Close);
}

void AdmobMrecInter::CheckToShow(AdCallback onSuccess, std::string placement, std::string item,
                                 int timeClose) {
  placementName = std::move(placement);
  itemName = std::move(item);
  timeEnableClose = timeClose;
  timeEnableCloseStatus->SetText(kLoading);
  closeButton->GetNode().SetActive(false);
  onShowSuccess_ = std::move(onSuccess);
  StartRoutine(Show());
}

// Cancelling the running fade first keeps a fade-in and a fade-out from both driving the alpha.
Tween AdmobMrecInter::FadeOverlay(float to, float duration) {
  Tween::CancelTarget(content);
  return UiTween::Fade(content, to, duration).On(Clock::Real).Owner(this);
}

Routine AdmobMrecInter::Show() {
  countedDown_ = false;
  content->alpha = 0.f;
  content->GetNode().SetActive(true);
  FadeOverlay(1.f, kFadeIn);
  // A ready ad waits only for the fade. Otherwise the load runs behind the overlay, which already
  // shows the loading text.
  if (IsCanShowAd()) {
    co_await RealSeconds(kFadeIn);
  } else {
    co_await IELoadAd(nullptr);
  }

  if (!IsCanShowAd()) {
    Tween::CancelTarget(content);
    content->GetNode().SetActive(false);
    co_return AnswerOnce(onShowSuccess_, AdEvent::ShowNotAvailable, type);
  }
  ShowAdAndCountdownToClose();
  SetStatus(AdEvent::Show);
  AdsManager::PauseApp(true);
}

void AdmobMrecInter::ShowAdAndCountdownToClose() {
  timeEnableCloseStatus->SetText(kLoading);
  ShowAd();
  // Runs at each tween step but sets the text only when the rounded second changes. 4.4 left reads
  // as 4 seconds; 1.4 rounds to 1 and gives the thanks, although the close button waits for the
  // end. Starting at -1 makes the first step write.
  const auto showSeconds = [this, shown = -1](float remaining) mutable {
    const int seconds = RoundToInt(remaining);
    if (std::exchange(shown, seconds) == seconds) return;
    timeEnableCloseStatus->SetText(seconds < 2 ? std::string(kThanks)
                                               : fmt::format("{} seconds remaining", seconds));
  };
  const auto finish = [this] {
    timeEnableCloseStatus->SetText(kThanks);
    countedDown_ = true;
    SetStatus(AdEvent::ShowSuccess);
    closeButton->GetNode().SetActive(true);
  };
  // Running from the duration down to zero, linearly and over that same duration, makes the
  // tweened value the seconds left.
  const auto duration = static_cast<float>(timeEnableClose);
  countdown_.Cancel();
  countdown_ = Tween::Value(duration, 0.f, duration, showSeconds)
                   .Ease(Ease::Linear)
                   .On(Clock::Real)
                   .Owner(this)
                   .OnComplete(finish);
}

void AdmobMrecInter::Close() {
  // The status cannot tell: a paid impression makes it ShowSuccess too.
  const AdEvent outcome = countedDown_ ? AdEvent::ShowSuccess : AdEvent::Close;
  // Cancelled so that finish cannot bring the close button back during the fade-out.
  countdown_.Cancel();
  HideAd();
  FadeOverlay(0.f, kFadeOut).OnComplete([this, outcome] {
    AdsManager::PauseApp(false);
    content->GetNode().SetActive(false);
    AnswerOnce(onShowSuccess_, outcome, type);
  });
}

}  // namespace ks::ads
