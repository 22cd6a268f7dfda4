/*
 * Drives the small cards and panels shown during a run: popping cards for missions and pick-ups,
 * the sliding time panel, and the countdown text. The animated ones use the component as the tween
 * target, so a new show or hide first cancels the one in progress. Callers supply the texts and
 * times, and hear of the end through callbacks.
 */
#include "hud/notifications/cards.h"

#include "device/audio/sound_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hud/set_shown.h"

namespace ks::hud {
namespace {

using foundation::MissionType;
using world::CollectType;

constexpr float kSlideTime = 0.2f;

void MoveTowards(UiRect& rect, Vec2 target, float weight) {
  // The weight is a share of the distance still left, not of the whole way: 0.25 covers a quarter
  // of what remains, and 1 lands on the target.
  rect.SetAnchoredPosition(LerpUnclamped(rect.AnchoredPosition(), target, Clamp01(weight)));
}

}  // namespace

std::string FormatClock(float seconds) {
  // Rounds to whole milliseconds before splitting, so 59.9996 reads 01:00:000 and the last part
  // never reaches 1000. 75.25 reads 01:15:250. Minutes wrap at 60, so a full hour starts again
  // from 00.
  const auto total = static_cast<int64_t>(std::llround(static_cast<double>(seconds) * 1000.0));
  return fmt::format("{}:{}:{}", FormatNumber(total / 60'000 % 60, "00"),
                     FormatNumber(total / 1000 % 60, "00"), FormatNumber(total % 1000, "000"));
}

void PoppingCard::OnWake() {
  rect_ = GetNode().GetOrAdd<UiRect>();
  group_ = GetNode().GetOrAdd<CanvasGroup>();
  group_->alpha = 0.f;
}

void PoppingCard::Show() {
  // A card already showing is left alone, so repeated calls do not restart its growth.
  if (std::exchange(isShowing_, true)) return;
  Tween::CancelTarget(this);
  rect_->SetAnchoredPosition(startPosition + showPositionOffset);
  const auto grow = [this](float v) {
    // An ease may overshoot 1. The opacity is held in range, while the scale is free to bounce.
    group_->alpha = Clamp01(v);
    GetNode().SetLocalScale(Vec3(v));
  };
  Tween::Value(0.f, 1.f, showDuration, grow).Ease(showEase).Target(this);
}

void PoppingCard::Leave(bool atOnce, Callback onGone) {
  Tween::CancelTarget(this);
  isShowing_ = false;
  // Before OnWake there is nothing to move, and onGone is not called either.
  if (!rect_ || !group_) return;
  // Measured from where the card is now, so one caught while leaving starts from there.
  const Vec2 target = rect_->AnchoredPosition() + hidePositionOffset;
  if (atOnce) {
    group_->alpha = 0.f;
    rect_->SetAnchoredPosition(target);
    if (onGone) onGone();
    return;
  }
  const auto fade = [this, target](float v) {
    group_->alpha = Clamp01(v);
    MoveTowards(*rect_, target, v);
  };
  Tween::Value(1.f, 0.f, hideDuration, fade).Ease(hideEase).Target(this).OnComplete(std::move(onGone));
}

void UIMiniMissionNotification::UpdateMissionType(SpriteRef icon, const std::string& title) {
  unit = title;
  // Stands in as the description until UpdateMissionDetail sets a fuller one.
  missionDescriptionText->SetText(title);
  missionIcon->sprite = std::move(icon);
}

void UIMiniMissionNotification::UpdateMissionDetail(std::string_view description,
                                                    std::string_view processText,
                                                    std::string_view totalReward) {
  missionDescriptionText->SetText(description);
  missionProcessText->SetText(processText);
  totalRewardText->SetText(totalReward);
}

void UIMiniMissionNotification::Hide(bool isForce) {
  // Runs before anything moves; the completion callback follows within this call when forced,
  // otherwise after the fade.
  if (OnHideStart) OnHideStart();
  Leave(isForce, [this] {
    if (OnHideComplete) OnHideComplete(*this);
  });
}

void UIColectNotification::UpdateText(std::string_view value, std::string_view text) {
  textCollectValue->SetText(value);
  description->SetText(text);
}

void UIColectNotification::SetIconPrefix(CollectType type) {
  collectIcon->sprite = type == CollectType::Cash ? cashIcon : type == CollectType::Time ? timeIcon : nullptr;
  SetShown(collectIcon, type != CollectType::None);
  SetShown(collectIcon2, type == CollectType::Cash);
}

void UITimelimitedNotification::OnStart() {
  UiRect& rect = GetNode().GetOrAdd<UiRect>();
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, hidePositionY});
  isShow_ = false;
}

void UITimelimitedNotification::UpdateTime(float seconds) {
  timeText->SetText(FormatClock(seconds));
  // A limit of zero or less turns off both the colour change and the ticking.
  if (runningOutSeconds <= 0.f) return;
  const bool isRunningOut = seconds <= runningOutSeconds;
  timeText->color = isRunningOut ? runningOutColor : clockColor;
  // Ticks only on the way down: a time bonus that lifts the clock again is not a second gone.
  const int wholeSecond = CeilToInt(seconds);
  // With a limit of 5, going from 5.2 to 4.9 passes from 6 to 5 and ticks, while 4.5 is still 5
  // and stays silent. Zero never ticks, which leaves the end to the sound in TimeUp.
  if (isRunningOut && wholeSecond >= 1 && wholeSecond < lastWholeSecond_ && tickSound)
    device::SoundManager::PlayClip(tickSound);
  lastWholeSecond_ = wholeSecond;
}

void UITimelimitedNotification::TimeUp() {
  UpdateTime(0.f);
  if (runningOutSeconds > 0.f && timeUpSound) device::SoundManager::PlayClip(timeUpSound);
}

void UITimelimitedNotification::UpdateTarget(SpriteRef icon, std::string_view description,
                                             std::string_view value) {
  targetDescription->SetText(description);
  targetValue->SetText(value);
  // Without an icon the one chosen by SetEnableGroup stays, so a custom icon has to be set after
  // that call.
  if (icon) missionIcon->sprite = std::move(icon);
}

void UITimelimitedNotification::SetEnableGroup(bool enableTimeGroup, MissionType type) {
  SetShown(timeGroup, enableTimeGroup);
  // Shown first for the known types; the default case hides it again.
  SetShown(targetGroup, true);
  switch (type) {
    case MissionType::Racing: missionIcon->sprite = targetIcon; break;
    case MissionType::JumpCrash: missionIcon->sprite = jumpIcon; break;
    case MissionType::TimeChallenge: missionIcon->sprite = checkPointIcon; break;
    default: missionIcon->sprite = nullptr; SetShown(targetGroup, false);
  }
}

void UITimelimitedNotification::Show() {
  if (!std::exchange(isShow_, true)) Slide(0.f, 1.f, showPositionY);
}

void UITimelimitedNotification::Hide() {
  // From wherever it is, so that hiding a hidden panel does not flash it.
  isShow_ = false;
  Slide(GetNode().GetOrAdd<CanvasGroup>().alpha, 0.f, hidePositionY);
}

void UITimelimitedNotification::Slide(float from, float to, float y) {
  Tween::CancelTarget(this);
  const auto step = [&rect = GetNode().GetOrAdd<UiRect>(), &group = GetNode().GetOrAdd<CanvasGroup>(),
                     y](float v) {
    // One value drives both opacity and movement, and the horizontal position is read afresh so
    // that only the height changes.
    group.alpha = v;
    MoveTowards(rect, {rect.AnchoredPosition().x, y}, v);
  };
  Tween::Value(from, to, kSlideTime, step).Target(this);
}

void UICountdownText::Play(std::string_view textDescription, Callback OnDone) {
  raceText->SetText(textDescription);
  GetNode().SetActive(true);
  // Kept until CountdownCompleted is called; a new Play replaces it.
  onDone_ = std::move(OnDone);
}

void UICountdownText::PlaySound(int index) {
  // An index outside the list throws, and a negative one does too, since it turns into a huge
  // unsigned value.
  device::SoundManager::PlayClip(sounds.at(static_cast<size_t>(index)));
}

void UICountdownText::CountdownCompleted() {
  if (onDone_) onDone_();
}

}  // namespace ks::hud
