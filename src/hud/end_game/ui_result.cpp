/*
 * Shows the result of a run as a timed sequence and pays for it. The full Show stores the rank and
 * works out the rewards, then hands over to the base screen, which resets the widgets and starts
 * the animation. As that begins, Animate rates a race, opens the next level after a win, reveals
 * the rank and the rewards, and ends by offering the buttons. Restart, Next and the scaled reward
 * go through Settle before the base class hides the screen, so the money is credited before the
 * game state changes.
 */
#include "hud/end_game/ui_result.h"

#include "data/currency_manager.h"
#include "data/hub/data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tween.h"
#include "foundation/state/game_state_manager.h"
#include "hud/ad_requests.h"
#include "hud/set_shown.h"

namespace ks::hud {
namespace {

using data::DataManager;
using foundation::GameState;
using foundation::GameStateManager;

/// What each winning place adds to the race rating, and what a loss does.
constexpr std::array kPlacePoints{0.5f, 0.3f, 0.15f};
constexpr float kLossPoints = -0.5f;
// Follows the size of the table: IsCompleted, the points and the stored level rank depend on it,
// so a fourth entry would also make fourth place a win.
constexpr int kWinningPlaces = static_cast<int>(kPlacePoints.size());
constexpr float kGreatestRewardScale = 2.5f;
constexpr float kRevealTime = 0.4f;

int Scaled(int value, float scale) { return static_cast<int>(std::floor(scale * static_cast<float>(value))); }

}  // namespace

void UIResult::OnWake() {
  UIResultBase::OnWake();
  if (!instance) instance = this;
}

void UIResult::OnStart() {
  UIResultBase::OnStart();
  buttonScaleRewardByAds->onClick.Add(this, [this] {
    // A tap while the panel is still moving in or out must not start a video.
    if (anim->Status() != foundation::UIAnimStatus::IsShow) return;
    WatchVideo(this, GetNode().Name(), "scale_" + ToText(scaleRewardValue),
               [this] { TakeScaledReward(*buttonScaleRewardByAds); });
  });
  buttonScaleRewardFTUE->onClick.Add(this, [this] { TakeScaledReward(*buttonScaleRewardFTUE); });
  buttonNoScale->onClick.Add(this, &UIResult::Next);
}

void UIResult::Show(std::string_view level, int playerRank, float, int reward, int bonus,
                    Callback onShowDone) {
  showRestart_ = true;
  // With four titles a rank of 7 becomes 3, the lost-run entry, which also lies outside the
  // winning places. A negative rank becomes first place.
  playerRank_ = std::clamp(playerRank, 0, static_cast<int>(titleDatas.size()) - 1);
  const auto runs = static_cast<float>(DataManager::UserData()->TotalPlay());
  // The pay grows with the number of runs up to the cap. With a level scale of 0.5 the first run
  // gives 1.5; a reward of 100 without a bonus then pays 150 plus 15, since the tenth is taken
  // first and scaled after.
  const float scale =
      Clamp(DataManager::GameConfig()->RewardLevelScale() * runs + 1.f, 1.f, kGreatestRewardScale);
  levelRewardValue_ = Scaled(reward, scale);
  bounusRewardValue_ = Scaled(bonus != 0 ? bonus : Scaled(reward, 0.1f), scale);

  if (!GetNode().IsActive()) anim->SetStatus(foundation::UIAnimStatus::IsHide);
  const TitleData& entry = titleDatas[static_cast<size_t>(playerRank_)];
  levelName->SetText(level);
  rankText->SetText(entry.rank);
  rankImage->color = entry.color;
  titleText->SetText(entry.title);
  ShowAnimated({}, std::move(onShowDone));
}

// Reuses the rank, texts and rewards of the last full Show. Before there has been one the rank is
// -1, which counts as not completed but leaves the race rating alone.
void UIResult::Show(Callback action, Callback) { ShowAnimated(std::move(action), {}); }

void UIResult::ShowAnimated(Callback onShowStart, Callback onShowDone) {
  const auto begin = [this, onShowStart = std::move(onShowStart)] {
    GetNode().SetActive(true);
    StartRoutine(Animate());
    if (onShowStart) onShowStart();
  };
  // The base calls the virtual InitResult before the animation, so buttons left from an earlier
  // result are hidden before Animate runs.
  UIResultBase::Show(begin, std::move(onShowDone));
}

void UIResult::InitResult() {
  UIResultBase::InitResult();
  for (const Ref<Button>& button : {buttonScaleRewardFTUE, buttonScaleRewardByAds, buttonNoScale})
    SetShown(button, false);
}

bool UIResult::IsCompleted() const { return playerRank_ >= 0 && playerRank_ < kWinningPlaces; }

Routine UIResult::Animate() {
  // The race is rated first, because unlocking may change the current level whose mode is read
  // here.
  if (DataManager::StageDatas()->CurrentLevel()->mode == foundation::GameMode::Racing && playerRank_ >= 0)
    SetRacePoint();
  if (IsCompleted()) UnlockAndSetNextLevel();
  const std::array<Ref<Node>, 2> banners{levelName->GetNode().Parent(), titleText->GetNode().Parent()};
  rankText->GetNode().SetLocalScale(Vec3(2.f));
  rankText->SetAlpha(0.f);
  for (const Ref<Node>& banner : banners) banner->SetLocalScale({0.f, 1.f, 1.f});
  co_await Seconds(1.f);

  Tween::Scale(rankText->GetNode(), kOne, kRevealTime).On(Clock::Real);
  UiTween::Fade(Ref<Graphic>(rankText), 1.f, 0.25f).On(Clock::Real);
  co_await Seconds(kRevealTime);

  for (const Ref<Node>& banner : banners) Tween::Scale(banner, kOne, kRevealTime).On(Clock::Real);
  ShowOutcome(IsCompleted(), !IsCompleted());
  SetRewardValue();
  co_await Seconds(1.6f);
  co_await OfferButtons();
}

Routine UIResult::OfferButtons() {
  // After the very first run the scaled reward is the one button offered, and it needs no video.
  if (DataManager::UserData()->TotalPlay() == 1) {
    SetShown(buttonScaleRewardFTUE, true);
    co_return;
  }
  const bool isGameOver = GameStateManager::CurrentState() == GameState::GameOver;
  SetShown(buttonScaleRewardByAds, !isGameOver);
  SetShown(buttonRestart, isGameOver && showRestart_);
  // With time stopped the wait is left out and the button to decline comes at once.
  if (Time::Scale() != 0.f)
    co_await Seconds(static_cast<float>(DataManager::GameConfig()->ReviceNoThankCountDown()));
  SetShown(buttonNoScale, true);
  SetShown(buttonTryAgain, playerRank_ != 0 && GameStateManager::CurrentState() == GameState::Complete);
}

void UIResult::SetRewardValue() {
  // Arms the payment. Settle pays nothing while this total is zero, and filling it again allows
  // one more payment.
  totalRewardValue_ = levelRewardValue_ + bounusRewardValue_;
  totalRewardScaledValue_ = scaleRewardValue * totalRewardValue_;
  levelReward->SetText(ToText(levelRewardValue_));
  bounusReward->SetText(ToText(bounusRewardValue_));
  totalReward->SetText(ToText(totalRewardValue_));
  scaleReward->SetText("X" + ToText(scaleRewardValue));
  totalRewardScaledByAds->SetText(ToText(totalRewardScaledValue_));
  totalRewardScaledFTUE->SetText(ToText(totalRewardScaledValue_));
}

void UIResult::SetRacePoint() const {
  data::UserData& user = *DataManager::UserData();
  if (IsCompleted()) {
    user.SetWinStreak(user.WinStreak() + 1);
  } else {
    user.SetLoseStreak(user.LoseStreak() + 1);
  }
  user.SetLevelPoint(user.LevelPoint() +
                     (IsCompleted() ? kPlacePoints[static_cast<size_t>(playerRank_)] : kLossPoints));
  user.SetLevelPoint();
  if (user.LoseStreak() > 1) DataManager::VehicleDatas()->SetSuggestionUnlock();
}

void UIResult::UnlockAndSetNextLevel() const {
  data::Stage& stage = *DataManager::StageDatas()->Current();
  // It is the rank that keeps the next level open at the next launch.
  data::StageLevel& played = *stage.CurrentLevel();
  // Stored the other way round, so that higher is better: first place gives 3, third gives 1. The
  // maximum keeps a worse replay from lowering an earlier result.
  played.currentRank = std::max(played.currentRank, kWinningPlaces - playerRank_);
  if (const Ref<data::StageLevel> next = stage.UnLockNextLevel()) stage.SetCurrentLevel(*next);
}

void UIResult::Settle(int amount, Ref<Node> from) {
  // The total serves as the flag and is cleared before paying. With 165 due and a factor of 3, the
  // scaled button pays 495 and a later Next finds 0. The amount is passed by value, so clearing
  // the total does not change it.
  if (std::exchange(totalRewardValue_, 0) > 0) data::CurrencyManager::AddSoft(amount, from);
}

void UIResult::TakeScaledReward(Button& from) {
  Settle(totalRewardScaledValue_, from.GetNode());
  // Calls the base version by name; the total is settled already, and only the hiding and the next
  // state remain.
  UIResultBase::Next();
}

void UIResult::Restart() {
  Settle(totalRewardValue_);
  UIResultBase::Restart();
}

void UIResult::Next() {
  Settle(totalRewardValue_);
  UIResultBase::Next();
}

}  // namespace ks::hud
