/*
 * Runs the progress towards a prize and hands the prize over. Show starts ShowButton, which adds
 * the steps, animates the bar and offers a video to claim or to add more. When the steps suffice,
 * a shake leads to Reveal, which displays a bike or tyre or pays coins straight away. Claim and a
 * refusal of a ready prize both end in ResetCollect, which moves to the next prize and shows the
 * panel again with the surplus. The hide callback is kept through all of this and answered when
 * the panel finally closes.
 */
#include "hud/end_game/ui_reward.h"

#include "data/currency_manager.h"
#include "data/hub/data_manager.h"
#include "device/vibration_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tween.h"
#include "foundation/ui/text_extension.h"
#include "hud/ad_requests.h"
#include "hud/set_shown.h"

namespace ks::hud {
namespace {

using data::DataManager;
using foundation::UIAnimStatus;

// Seconds for a full bar; a part takes its share, so 40 percent fills in 0.8.
constexpr float kFullFillTime = 2.f;
constexpr float kPrizeSize = 400.f;
constexpr float kRatingLostForABike = 0.6f;

}  // namespace

void UIReward::OnWake() {
  claimByAdButton->onClick.Add(this, [this] { AfterVideo([this] { Claim(); }); });
  addProcessByAdButton->onClick.Add(this, [this] {
    // The steps from a video are added without offering another such video.
    AfterVideo([this] { StartRoutine(ShowButton(PrizeProgress::StepsByVideo(), false)); });
  });
  noThankButton->onClick.Add(this, &UIReward::Decline);
  selectButton->onClick.Add(this, &UIReward::Decline);
  SetShown(rewardThumbnail, false);
}

void UIReward::OnDisable() { rewardThumbnail->sprite = nullptr; }

void UIReward::Show(Callback onHide, int collect) {
  actionOnHide_ = std::move(onHide);
  const data::RewardBase* reward = collect != 0 ? progress_.Reward() : nullptr;
  // A panel already hidden answers directly; one that is up, as after a claim without surplus,
  // answers when its hide animation ends.
  if (!reward) return Status() == UIAnimStatus::IsHide ? ads::Answer(actionOnHide_) : Hide();

  GetNode().SetActive(true);
  StopAllRoutines();
  HideButtons();
  ShowPrize(false);
  processPercent->SetText("!?");
  processImageFill->fillAmount = 0.f;
  processImageFill->sprite = setImageThumb ? reward->Thumbnail() : defaultThumbnail;
  processImageBackround->sprite = setImageThumb ? processImageFill->sprite : defaultThumbnailBackground;
  const auto begin = [this, collect] {
    hasPaid_ = false;
    StartRoutine(ShowButton(collect, true));
  };
  // ResetCollect comes here with the panel still up, so the next prize starts without a second
  // show animation.
  if (Status() == UIAnimStatus::IsShow) return begin();
  anim->Show({}, begin);
}

void UIReward::Hide() {
  StopAllRoutines();
  anim->Hide([this] { ads::Answer(actionOnHide_); });
}

Routine UIReward::ShowButton(int collect, bool showButtonAddByAd) {
  // Must come first, since the sum decides whether the claim button or the one for more steps is
  // shown.
  SetCollected(progress_.Collected() + collect);
  const bool isClaimable = progress_.IsCanClamp();
  // Whole-number division rounds down: 1 step of 3 gives 33.
  const int percent = PrizeProgress::StepsByVideo() * 100 / PrizeProgress::CollectToClaim();
  addProcessByAdButtonContent->SetText(ReplaceAll(processPercentFormat, "{0}", FormatNumber(percent, "#00")));
  SetShown(claimByAdButton, isClaimable);
  SetShown(addProcessByAdButton, !isClaimable && showButtonAddByAd);
  co_await Seconds(3.f);
  ShowNoThanks();
  co_await Seconds(2.f);
  if (!isClaimable) Hide();
}

void UIReward::SetCollected(int value) {
  if (!progress_.SetCollected(value)) return;
  const int needed = PrizeProgress::CollectToClaim();
  // With 5 needed, a value of 7 fills the bar to 100 percent and leaves 2 over; a value of 2 fills
  // 40 percent and leaves none.
  collectOver_ = std::max(0, value - needed);
  const float fraction = static_cast<float>(std::min(value, needed)) / static_cast<float>(needed);
  foundation::TextExtension::DONumber(processPercent, 0.f, fraction * 100.f, fraction * kFullFillTime, "#0");
  Tween::CancelTarget(processImageFill);
  processImageFill->fillAmount = 0.f;
  UiTween::Fill(processImageFill, fraction, fraction * kFullFillTime);
  ShowRewardToClaim();
}

void UIReward::ShowRewardToClaim() {
  if (!progress_.IsCanClamp()) return;
  rewardTemp_ = *progress_.Reward();
  // This may end the wait in ShowButton, so Reveal brings the refusal button itself. The shake
  // lasts longer than the longest fill, so the bar is full before the prize appears.
  StopAllRoutines();
  shake_ = Tween::ShakePosition(processTransform, {10.f, 10.f, 0.f}, 2.5f)
               .Ease(Ease::OutCubic)
               .Owner(this)
               .OnComplete([this] { Reveal(); });
}

void UIReward::Reveal() {
  device::VibrationManager::Vibrate(1);
  const auto bike = DataManager::VehicleDatas()->TryGetById(rewardTemp_.id);
  const auto tyre = DataManager::TireTextureDatas()->TryGetById(rewardTemp_.id);
  // The id is tried as a bike, then as a tyre. One that is neither means coins, which need no
  // claim button.
  if (bike || tyre) {
    rewardThumbnail->sprite = bike ? bike->Thumbnail() : tyre->Thumbnail();
    rewardThumbnail->GetRect().SetSizeDelta(Vec2(kPrizeSize));
    ShowPrize(true);
  } else {
    HideButtons();
    PayCoins();
  }
  ShowNoThanks();
}

void UIReward::Claim() {
  // Keeps a prize from being claimed after it was paid out as coins, or before the steps suffice.
  if (hasPaid_ || !progress_.IsCanClamp()) return;
  PrizeProgress::CountClaim();
  rewardTemp_ = *progress_.Reward();
  StopAllRoutines();
  HideButtons();
  if (const auto bike = DataManager::VehicleDatas()->TryGetById(rewardTemp_.id)) {
    bike->Grant();
    DataManager::VehicleDatas()->SetCurrent(bike);
    data::UserData& user = *DataManager::UserData();
    user.SetLevelPoint(user.LevelPoint() - kRatingLostForABike);
    DataManager::Save();
  } else if (const auto tyre = DataManager::TireTextureDatas()->TryGetById(rewardTemp_.id)) {
    tyre->Grant();
    DataManager::TireTextureDatas()->SetCurrent(tyre);
    DataManager::Save();
  } else {
    PayCoins();
  }
  SetShown(selectButton, true);
  ResetCollect();
}

void UIReward::PayCoins() {
  // Reveal and Claim can both get here; the flag lets the first one pay.
  if (std::exchange(hasPaid_, true)) return;
  data::CurrencyManager::AddSoft(rewardTemp_.price, processImageBackround->GetNode());
  DataManager::Save();
  Hide();
}

void UIReward::ResetCollect() {
  // A shake that ran on would reveal the prize that has just gone.
  shake_.Cancel(CancelMode::CompleteSilently);
  ShowPrize(false);
  progress_.MoveOn();
  // Taken before SetCollected, which works out the surplus anew and would clear it. With 7 steps
  // of 5, the next prize starts at 0 and Show then adds the 2.
  const int carried = collectOver_;
  SetCollected(0);
  Show(actionOnHide_, carried);
}

void UIReward::Decline() {
  HideButtons();
  if (Status() != UIAnimStatus::IsShow) return;
  // Refusing a ready prize gives it up and goes on to the next. After a claim the progress has
  // already moved on, so the select button normally just closes the panel.
  progress_.IsCanClamp() ? ResetCollect() : Hide();
}

void UIReward::AfterVideo(Callback then) {
  if (Status() != UIAnimStatus::IsShow) return;
  WatchVideo(this, GetNode().Name(), progress_.CollectedKey(), [this, then = std::move(then)] {
    // Stops the wait in ShowButton, which would otherwise close the panel during the step that
    // follows.
    StopAllRoutines();
    // The panel may have gone while the video loaded. What the player has earned still counts.
    if (Status() == UIAnimStatus::IsShow) return then();
    if (!hasPaid_) progress_.SetCollected(progress_.Collected() + PrizeProgress::StepsByVideo());
  });
}

void UIReward::HideButtons() {
  for (const Ref<Button>& button : {claimByAdButton, addProcessByAdButton, noThankButton, selectButton})
    SetShown(button, false);
}

void UIReward::ShowNoThanks() {
  SetShown(noThankButton, true);
  SetShown(selectButton, false);
}

void UIReward::ShowPrize(bool large) {
  SetShown(rewardThumbnail, large);
  SetShown(processReward, !large);
}

}  // namespace ks::hud
