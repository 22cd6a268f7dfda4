/*
 * Switches a node between two placements as the game enters and leaves the Main state. Both
 * placements are filled in after the component is added, and are read from its waking on.
 */
#include "content/screens/garage_spot.h"

#include "foundation/state/game_state_manager.h"

namespace ks::content {

using foundation::GameState;
using foundation::GameStateManager;

void GarageSpot::OnWake() {
  GameStateManager::OnGameStateChanged->Add(this,
                                            [this](GameState current, GameState, const foundation::Payload&) {
                                              Follow(current == GameState::Main);
                                            });
  // The signal tells only of changes, so the state already in force is applied once here.
  Follow(GameStateManager::CurrentState() == GameState::Main);
}

void GarageSpot::Follow(bool isInGarage) { theme::Place(GetNode(), isInGarage ? inGarage : elsewhere); }

void MoveInGarage(Node& node, const theme::At& at, const theme::At& inGarage) {
  auto& spot = node.Add<GarageSpot>();
  spot.elsewhere = at;
  spot.inGarage = inGarage;
}

}  // namespace ks::content
