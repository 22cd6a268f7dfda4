/*
 * Fills the name tags over riders and the rows of the ranking list. A tag keeps the rider data it
 * is given and writes the rider's place back into it, while UIFakePlayerOrder numbers the riders,
 * switches each row on and hands it the data. Switching on puts a row, transparent, at its offset
 * start; filling it then fades it in and slides it to the position stored on waking.
 */
#include "world/roster/ui_fake_player.h"

#include "bike/character/gameplay_utilities.h"
#include "data/config/game_config.h"
#include "engine/ui/ui.h"

namespace ks::world {
namespace {

constexpr float kRowInterval = 0.25f;
constexpr float kOthersNameAlpha = 186.f / 255.f;

}  // namespace

void UIFakePlayer::OnWake() {
  GetNode().SetActive(false);
  SetRank(kNoRank);
}

void UIFakePlayer::FillData(std::shared_ptr<data::FakePlayerBase> data) {
  if (!data) return;
  fakePlayerData = std::move(data);
  avatar->sprite = fakePlayerData->avatar;
  displayName->SetText(ToUpper(fakePlayerData->name));
  SetRank(kNoRank);
  const bool isMulti = bike::GameplayUtilities::GameConfig().fakeMulti;
  contentMulti->SetActive(isMulti);
  contentOrder->SetActive(!isMulti);
}

void UIFakePlayer::SetRank(int value) {
  if (!showRankGroup || !rankGroup || !rankLabel) return;
  rank_ = value;
  if (!contentMulti->IsActiveSelf()) return rankLabelOrder->SetText(ToText(value));
  rankGroup->SetActive(value > 0);
  // A value without a place, such as kNoRank, hides the group and leaves the order in the rider
  // data as it was.
  if (value <= 0) return;
  fakePlayerData->order = value;
  rankLabel->SetText(ToText(value));
}

void UIFakePlayerContent::OnWake() {
  originalPos_ = GetNode().LocalPosition();
  if (!canvasGroup) canvasGroup = GetNode().Get<CanvasGroup>();
}

void UIFakePlayerContent::OnEnable() {
  canvasGroup->alpha = 0.f;
  GetNode().SetLocalPosition(originalPos_ + startPosOffset);
  GetNode().SetLocalScale(kOne);
}

void UIFakePlayerContent::FillData(const data::FakePlayerBase& data) {
  avatar->sprite = data.avatar;
  displayName->SetText(ToUpper(data.name));
  rank->SetText(ToText(data.order));
  background->color = data.isPlayer ? colorPlayer : colorOther;
  displayName->color = kWhite.WithAlpha(data.isPlayer ? 1.f : kOthersNameAlpha);

  Tween::CancelTarget(canvasGroup);
  Tween::CancelTarget(GetNode());
  UiTween::Fade(canvasGroup, 1.f, 0.25f).Ease(Ease::InCubic);
  const Tween slide = Tween::LocalMove(GetNode(), originalPos_, 0.5f).Ease(Ease::InCubic);
  if (data.isPlayer) slide.Owner(this).OnComplete([this] { StandOut(); });
}

void UIFakePlayerContent::StandOut() {
  Tween::Scale(GetNode(), kOne * 1.2f, 0.25f).Ease(Ease::OutCubic).OnComplete([row = Ref(GetNode())] {
    Tween::Scale(row, kOne * 1.1f, 0.125f).Ease(Ease::OutCubic);
  });
}

Routine UIFakePlayerOrder::DOFillData(FakePlayers playerList) {
  for (size_t i = 0; i < rankList.size(); ++i) {
    // Switching on has to come before FillData, because OnEnable resets the alpha and position
    // that the tweens start from.
    rankList[i]->GetNode().SetActive(i < playerList.size());
    if (i >= playerList.size()) continue;
    playerList[i]->order = static_cast<int>(i) + 1;
    rankList[i]->FillData(*playerList[i]);
    // Half the slide's 0.5 s, so a row sets off while the one before it is still moving.
    co_await Seconds(kRowInterval);
  }
}

}  // namespace ks::world
