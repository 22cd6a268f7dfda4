/*
 * Reads the player's bike once per late update and passes it to the speedometer and the health
 * bar. The health bar answers through `OnUpdated`, which drives the low-health warning, so that
 * warning pulses only when health changes. The mission skip button and the developer panel follow
 * the game state and the debug switch instead.
 */
#include "hud/dashboard/ui_dashboard.h"

#include "bike/character/vehicle_stats_component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tween.h"
#include "foundation/state/game_state_manager.h"
#include "hud/run_seam.h"
#include "hud/set_shown.h"
#include "services/debug/debug_mode.h"
#include "world/seams/gameplay_seam.h"

namespace ks::hud {

using foundation::GameState;
using foundation::GameStateManager;

void UIDashboard::OnWake() {
  GameStateManager::OnGameStateChanged->Add(
      this, [this](GameState current, GameState, const foundation::Payload& data) {
        // The pointer form of the cast gives null when the payload holds another type, so such a
        // change of state hides the button.
        const bool* isMission = std::any_cast<bool>(&data);
        SetShown(skipMission, current == GameState::Play && isMission && *isMission);
        UpdateTestUI();  // The dashboard is enabled at Ready, too early for it.
      });
  world::GameplaySeam::SkipMisson->Add(this, [this] { SetShown(skipMission, false); });
  services::DebugMode::OnChanged->Add(this, [this](bool) { UpdateTestUI(); });
  hpBar->OnUpdated.Add(this, &UIDashboard::WarnOfLowHealth);
  if (GoLevelPointButton) GoLevelPointButton->onClick.Add(this, &UIDashboard::GoLevelPoint);
}

void UIDashboard::OnLateUpdate() {
  const Ref<bike::VehicleStatsComponent> stats = *bike::PlayerVehicleStats::vehicleStats;
  // Without a bike the gauges keep their last reading.
  if (!stats) return;
  speedometer->DoUpdate(*stats);
  hpBar->DoUpdate(*stats);
  // The maximum is tested first, so no share is asked of a bike that has none.
  SetShown(repartButton, stats->maxHP > 0.f && hpPercentToShowRepair >= stats->HpPercent());
}

void UIDashboard::WarnOfLowHealth(float p) {
  if (!warning) return;
  const bool isLow = p <= hpPercentToShowWarning;
  SetShown(warning, isLow);
  if (!isLow) return;
  // A new pulse replaces the running one; otherwise two tweens would write the same colour.
  Tween::CancelTarget(this);
  UiTween::Color(warning, warningColor, 0.125f).Target(this).OnComplete([this] {
    UiTween::Color(warning, kClear, 0.5f).Target(this);
  });
}

void UIDashboard::UpdateTestUI() {
  SetShown(TestUI, services::DebugMode::IsOn() && GameStateManager::CurrentState() == GameState::Play);
}

void UIDashboard::GoLevelPoint() {
  using enum foundation::GameMode;
  // The order must match the dropdown after its empty first entry: choice 1 is JumpCrash, 6 is
  // TimeChallenge, and 0 does nothing.
  static constexpr std::array kModes{JumpCrash, Stunt, Megaramp, Racing, Grab, TimeChallenge};
  const int choice = dropdownPoints->Value();
  if (choice >= 1 && choice <= std::ssize(kModes))
    (*RunSeam::GoGameModePoint)(kModes[static_cast<size_t>(choice - 1)]);
}

}  // namespace ks::hud
