/*
 * Fills the rows of a results table and settles the player's rank. A row is set transparent and
 * offset when enabled, and FillData then fades and slides it to its place. DOFillData waits for
 * the rank to be supplied and falls back to last place.
 */
#include "hud/end_game/ui_statistics.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tween.h"
#include "foundation/state/game_state_manager.h"
#include "hud/notifications/cards.h"

namespace ks::hud {
namespace {

constexpr int kLastRank = 9;
constexpr float kOtherTitleAlpha = 0.7294118f;

}  // namespace

void UIStatisticsContent::OnEnable() {
  canvasGroup->alpha = 0.f;
  // Relies on the position taken in OnWake; the slide in FillData ends there.
  GetNode().SetLocalPosition(originalPos_ + startPosOffset);
  GetNode().SetLocalScale(kOne);
}

void UIStatisticsContent::FillData(SpriteRef picture, std::string_view titleText, std::string_view targetText,
                                   bool isPlayer) {
  const Ref<Node> row = GetNode();
  if (picture) icon->sprite = std::move(picture);
  // Nothing here switches the row on again, so the caller must do that before reusing it.
  if (titleText.empty()) return row->SetActive(false);
  title->SetText(titleText);
  target->SetText(targetText);
  background->color = isPlayer ? colorPlayer : colorOther;
  title->color = kWhite.WithAlpha(isPlayer ? 1.f : kOtherTitleAlpha);

  // A row filled again in mid-slide would otherwise be driven by two tweens.
  Tween::CancelTarget(row);
  Tween::CancelTarget(canvasGroup);
  UiTween::Fade(canvasGroup, 1.f, 0.25f).Ease(Ease::InCubic);
  const Tween slide = Tween::LocalMove(row, originalPos_, 0.5f).Ease(Ease::InCubic);
  if (!isPlayer) return;
  // The player's row swells to 1.2 and settles at 1.1, staying larger than the others until it is
  // enabled again.
  slide.OnComplete([row] {
    Tween::Scale(row, Vec3(1.2f), 0.25f).Ease(Ease::OutCubic).OnComplete([row] {
      Tween::Scale(row, Vec3(1.1f), 0.125f).Ease(Ease::OutCubic);
    });
  });
}

Routine UIStatistics::DOFillData() {
  playerRank = -1;
  playerStats = 0.f;
  co_await NextFrame();
  // A rank of 2 set during the frame stays 2, but in GameOver it still becomes 9.
  if (playerRank < 0 || foundation::GameStateManager::CurrentState() == foundation::GameState::GameOver)
    playerRank = kLastRank;
}

std::string UIStatistics::FormatTime(float seconds) { return FormatClock(seconds); }

}  // namespace ks::hud
