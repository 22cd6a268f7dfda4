/*
 * Offers a revive and counts down to a refusal. Show either declines at once or plays the panel
 * in, and the count-down starts when the panel is fully up. A button or the end of the count-down
 * then leads to Revice or Hide, both of which stop the routines before the panel leaves. The
 * revive count links one offer to the next and is set back by Hide.
 */
#include "hud/end_game/ui_revice.h"

#include "data/hub/data_manager.h"
#include "device/audio/sound_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/state/game_state_manager.h"
#include "foundation/ui/ui_anim_manager.h"
#include "hud/ad_requests.h"
#include "hud/set_shown.h"
#include "widgets/ui_toast.h"

namespace ks::hud {
namespace {

using data::DataManager;
using foundation::CurrencyType;
using foundation::UIAnimStatus;

/// The configuration's, or these without one.
struct Rules {
  int reviceNoThanksCountDown = 2;
  int reviceFree = 1;
  int reviceMax = 5;
  int reviceCountDownTime = 5;
  // With this default a missing configuration means that no revive is offered, since Show declines
  // for Level.
  CurrencyType reviceType = CurrencyType::Level;
};

Rules CurrentRules() {
  const Ref<data::GameConfig> config = DataManager::GameConfig();
  if (!config) return {};
  // Filled by position, so the order must match the fields of Rules.
  return {config->ReviceNoThankCountDown(), config->reviceFree, config->ReviceCountMax(),
          config->ReviceCountDown(), config->reviceType};
}

bool IsCovered() {
  using widgets::UIToast;
  const auto isUp = [](const auto& popup) { return popup->Status() != UIAnimStatus::IsHide; };
  // Among toasts only a loading one counts; other toasts let the count-down go on.
  return std::ranges::any_of(foundation::UIAnimManager::PopupList(), isUp) ||
         (UIToast::Type() == UIToast::ToastType::Loading && UIToast::Status() != UIAnimStatus::IsHide);
}

}  // namespace

void UIReviceBase::OnStart() {
  if (buttonReiceFree) buttonReiceFree->onClick.Add(this, [this] { Revice(CurrencyType::Other); });
  buttonReviceNoThanks->onClick.Add(this, &UIReviceBase::Hide);
  buttonReiceByAds->onClick.Add(this, [this] {
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): takes the captured `this` for null, with no path.
    WatchVideo(this, GetNode().Name(), DataManager::StageDatas()->CurrentLevel()->id,
               [this] { Revice(CurrencyType::Ad); });
  });
}

void UIReviceBase::Show(Callback actionNoRevice) {
  actionNoRevice_ = std::move(actionNoRevice);
  // A count-down left from an earlier offer would otherwise reach its end and decline this one.
  StopAllRoutines();
  const Rules rules = CurrentRules();
  // With a maximum of 5, five accepted revives still pass through here, and the next offer is
  // declined without showing the panel.
  if (reviceCount >= rules.reviceMax || rules.reviceType == CurrencyType::Level)
    return ads::Answer(actionNoRevice_);
  anim->Show([this] { InitData(); }, [this] { StartRoutine(DOReviceCountDown()); });
}

void UIReviceBase::InitData() {
  reviceCountDownNumber->SetText({});
  // No count gives -1, so the first number is sure to differ and be shown.
  lastNumber_ = -1;
  const bool isFree = CurrentRules().reviceFree > 0 && buttonReiceFree;
  SetShown(buttonReiceFree, isFree);
  SetShown(buttonReiceByAds, !isFree);
  SetShown(buttonReviceNoThanks, false);
}

Routine UIReviceBase::DOReviceCountDown() {
  co_await EndOfFrame();
  const Rules rules = CurrentRules();
  const auto length = static_cast<float>(rules.reviceCountDownTime);
  for (float rebornElapsedTime = 0.f; rebornElapsedTime < length;) {
    if (!IsCovered()) {
      reviceCountDownCircle->fillAmount = 1.f - rebornElapsedTime / length;
      // Time counts only at exactly normal speed. In slow motion or a pause the loop keeps running
      // but the clock stands still.
      if (Time::Scale() == 1.f) rebornElapsedTime += Time::Delta();
      // With a length of 5, 0.5 seconds gives 5 and 3.2 gives 2. At exactly 0 the sum would be 6,
      // which the minimum holds at 5. With a no-thanks value of 2 the refusal therefore appears
      // just after 3 seconds.
      const int number =
          std::min(static_cast<int>(std::floor(length - rebornElapsedTime)) + 1, rules.reviceCountDownTime);
      if (rules.reviceNoThanksCountDown >= number) SetShown(buttonReviceNoThanks, true);
      if (std::exchange(lastNumber_, number) != number) ShowNumber(number);
    }
    co_await NextFrame();
  }
  co_await Seconds(0.1f);
  // Hide stops this very routine, so it has to stay the last step.
  Hide();
}

void UIReviceBase::ShowNumber(int number) {
  // Odd numbers take one clip and even ones the other; without a clip, the named sound is chosen
  // by the same parity.
  if (const auto& clip = number % 2 == 1 ? soundTock : soundTick) {
    device::SoundManager::PlayClip(clip);
  } else {
    device::SoundManager::Play("sfx_timer_" + ToText(number % 2));
  }
  reviceCountDownNumber->SetText(FormatNumber(number, "#0"));
  const Ref<Node> label = reviceCountDownNumber->GetNode();
  // Ends a pulse still running from the number before, which would pull the scale against the new
  // one.
  Tween::CancelTarget(label);
  label->SetLocalScale(kOne);
  Tween::Scale(label, Vec3(1.35f), 0.125f).Ease(Ease::OutCubic).OnComplete([label] {
    Tween::Scale(label, kOne, 0.25f).Ease(Ease::InBack);
  });
}

void UIReviceBase::Revice(CurrencyType) {
  ++reviceCount;
  // The count-down has to end here, or it would call Hide, decline the offer and clear the count
  // just raised.
  StopAllRoutines();
  anim->Hide([] { foundation::GameStateManager::Revice(false); });
}

void UIReviceBase::Hide() {
  reviceCount = 0;
  StopAllRoutines();
  anim->Hide(actionNoRevice_);
}

void UIRevice::OnStart() {
  if (buttonReiceByHardCurrency)
    buttonReiceByHardCurrency->onClick.Add(this, [this] { Revice(CurrencyType::Hard); });
  UIReviceBase::OnStart();
}

void UIRevice::InitData() {
  SetShown(buttonReiceByHardCurrency, false);
  UIReviceBase::InitData();
}

}  // namespace ks::hud
