#include "content/screens/notice_spot.h"

#include "foundation/state/game_state_manager.h"

namespace ks::content {

using foundation::GameState;
using foundation::GameStateManager;

namespace {

constexpr float kFloorMargin = 24.f;  // From the edge of the safe area.
// Up from the foot of the screen: the pages' lists start 97 units up, over the banner's room.
constexpr float kFloorFoot = 12.f;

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
  if (state == GameState::Main && inGarage) {
    theme::Place(GetNode(), *inGarage);
  } else {
    theme::Place(GetNode(), afterRun && IsAfterRun(state) ? *afterRun : elsewhere);
  }
}

theme::At OnGarageFloor(FloorSide side, float width, float height) {
  // The pivot on the side of the screen's edge, so that a longer text grows towards the banner.
  if (side == FloorSide::Left) {
    theme::At at = theme::BottomLeft(kFloorMargin, kFloorFoot, width, height);
    at.pivot.x = 0.f;
    at.position.x = kFloorMargin;
    return at;
  }
  theme::At at = theme::BottomRight(kFloorMargin, kFloorFoot, width, height);
  at.pivot.x = 1.f;
  at.position.x = -kFloorMargin;
  return at;
}

void MoveInGarage(Node& node, const theme::At& at, const theme::At& inGarage,
                  std::optional<theme::At> afterRun) {
  auto& spot = node.Add<NoticeSpot>();
  spot.elsewhere = at;
  spot.inGarage = inGarage;
  spot.afterRun = std::move(afterRun);
}

void MoveAfterRun(Node& node, const theme::At& at, const theme::At& afterRun) {
  auto& spot = node.Add<NoticeSpot>();
  spot.elsewhere = at;
  spot.afterRun = afterRun;
}

}  // namespace ks::content
