#include "hud/shown_while_riding.h"

#include "bike/character/character_controller.h"

namespace ks::hud {

void ShownWhileRiding::Show() {
  const bool wait = IsRiderDown();
  SetEnabled(wait);
  panel->SetActive(!wait);
}

void ShownWhileRiding::Hide() {
  SetEnabled(false);
  panel->SetActive(false);
}

void ShownWhileRiding::OnUpdate() {
  if (!IsRiderDown()) Show();
}

bool ShownWhileRiding::IsRiderDown() {
  const Ref<bike::VehicleStatsComponent> stats = *bike::PlayerVehicleStats::vehicleStats;
  const auto rider = stats ? stats->GetNode().Get<bike::ICharacterController>() : nullptr;
  return rider && rider->AwaitsAutoReset();
}

}  // namespace ks::hud
