/*
 * Holds the garage's current and last state and signals each change; toggles and other callers go
 * through the static SetState, which does nothing until a manager has woken.
 */
#include "garage/garage_state_manager.h"

#include "engine/ui/toggle.h"
#include "foundation/state/game_state_manager.h"

namespace ks::garage {

void GarageStateManager::OnWake() {
  state_ = GarageState::None;
  instance = this;
  foundation::GameStateManager::OnGameStateChanged->Add(this,
                                                        [this](auto&&...) { Enter(GarageState::None); });
}

void GarageStateManager::SetState(GarageState state) {
  if (instance) instance->Enter(state);
}

void GarageStateManager::Enter(GarageState state) {
  // Entering the current state again must not overwrite lastState_ or signal a change.
  if (state == state_) return;
  lastState_ = std::exchange(state_, state);
  (*OnStateChanged)(state_, lastState_);
}

void GarageManagerSetStateByToggle::OnWake() {
  const Ref<Toggle> toggle = GetNode().Get<Toggle>();
  if (!toggle) return;
  toggle->onValueChanged.Add(this, [this](bool isOn) {
    if (isOn) GarageStateManager::SetState(state);
  });
}

}  // namespace ks::garage
