/*
 * Ties the global time scale to the panel's animation: while the state is Play, a showing or shown
 * panel holds it at 0.25, and any other status starts an ease back to 1. Outside Play, a status
 * change sets it straight to 1. Derived popups run this OnWake before they touch anim.
 */
#include "hud/popups/slowing_popup.h"

#include "foundation/state/game_state_manager.h"

namespace ks::hud {
namespace {

using foundation::UIAnimStatus;

constexpr float kSlowScale = 0.25f;
constexpr float kEaseBackTime = 2.5f;

}  // namespace

void SlowingPopup::OnWake() {
  if (!anim) anim = GetNode().Get<foundation::UIAnim>();
  timeScaleId_ = "TimeScale_" + GetNode().Name();
  anim->OnAnimStatusChanged.Add(this, &SlowingPopup::OnAnimStatusChanged);
}

void SlowingPopup::OnDestroy() {
  // The time scale outlives the popup, so one destroyed while it still slows the game must restore
  // it.
  if (slowsTheGame_) HoldTimeScale(1.f);
}

bool SlowingPopup::TryShow() {
  const bool wasHidden = anim->Status() == UIAnimStatus::IsHide;
  anim->Show();
  return wasHidden && anim->Status() != UIAnimStatus::IsHide;
}

Tween SlowingPopup::CountDown(int seconds, std::function<void(int)> show) {
  const auto length = static_cast<float>(seconds);
  // Starting at -1 lets the first number through. With 5 seconds, 4 appears once less than 4.5 are
  // left, and 0 during the last half second.
  const auto step = [show = std::move(show), shown = -1](float left) mutable {
    const auto number = static_cast<int>(std::lround(left));
    if (std::exchange(shown, number) != number) show(number);
  };
  return Tween::Value(length, 0.f, length, step).Ease(Ease::Linear).On(Clock::Real).Target(this);
}

void SlowingPopup::OnAnimStatusChanged(UIAnimStatus status) {
  if (foundation::GameStateManager::CurrentState() != foundation::GameState::Play) return HoldTimeScale(1.f);
  if (status == UIAnimStatus::IsShowing || status == UIAnimStatus::IsShow) return HoldTimeScale(kSlowScale);

  const Tween easeBack = Tween::Value(kSlowScale, 1.f, kEaseBackTime, &Time::SetScale)
                             .On(Clock::Physics)
                             .Id(timeScaleId_)
                             .Owner(this);
  if (status == UIAnimStatus::IsHide) easeBack.OnComplete([this] { slowsTheGame_ = false; });
}

void SlowingPopup::HoldTimeScale(float scale) {
  // An ease still running would overwrite the held scale.
  Tween::CancelId(timeScaleId_);
  Time::SetScale(scale);
  slowsTheGame_ = scale != 1.f;
}

}  // namespace ks::hud
