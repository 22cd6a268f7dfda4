#include "content/screens/notice_spot.h"

#include "foundation/state/game_state_manager.h"

namespace ks::content {

using foundation::GameState;
using foundation::GameStateManager;

namespace {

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

void MoveInGarage(Node& node, const theme::At& at, const theme::At& inGarage,
                  std::optional<theme::At> afterRun) {
  auto& spot = node.Add<NoticeSpot>();
  spot.elsewhere = at;
  spot.inGarage = inGarage;
  spot.afterRun = std::move(afterRun);
}

}  // namespace ks::content
