#include "content/screens/notice_spot.h"

#include "foundation/state/game_state_manager.h"

namespace ks::content {

using foundation::GameState;
using foundation::GameStateManager;

namespace {

constexpr float kGarageMargin = 40.f;  // As the heading's, from the left of the safe area.
constexpr float kGarageTop = 140.f;    // Below the heading's row, which ends 124 units down.
// A notice a row down covers whole words too: those of the second tab, or the stars and class under the
// bike's name on its card.
constexpr float kGarageRowPitch = 112.f;

bool IsAfterRun(GameState state) {
  return state == GameState::WaitComplete || state == GameState::Complete ||
         state == GameState::WaitGameOver || state == GameState::GameOver;
}

}  // namespace

void NoticeSpot::OnWake() {
  GameStateManager::OnGameStateChanged->Add(
      this, [this](GameState current, GameState, const foundation::Payload&) { Follow(current); });
  Follow(GameStateManager::CurrentState());
}

void NoticeSpot::Follow(GameState state) {
  if (state == GameState::Main) {
    theme::Place(GetNode(), inGarage);
  } else {
    theme::Place(GetNode(), afterRun && IsAfterRun(state) ? *afterRun : elsewhere);
  }
}

theme::At InGarage(float width, float height, int row) {
  theme::At at =
      theme::TopLeft(kGarageMargin, kGarageTop + static_cast<float>(row) * kGarageRowPitch, width, height);
  at.pivot.x = 0.f;
  at.position.x = kGarageMargin;
  return at;
}

void MoveInGarage(Node& node, const theme::At& at, const theme::At& inGarage,
                  std::optional<theme::At> afterRun) {
  auto& spot = node.Add<NoticeSpot>();
  spot.elsewhere = at;
  spot.inGarage = inGarage;
  spot.afterRun = std::move(afterRun);
}

}  // namespace ks::content
