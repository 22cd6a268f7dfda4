/*
 * Delays a panel by keeping this component's update enabled only while the rider or the camera is
 * not ready, and asking again on each update. Hide ends the wait too.
 */
#include "hud/shown_while_riding.h"

#include "bike/character/character_controller.h"
#include "engine/animation/camera_brain.h"
#include "engine/render/camera.h"

namespace ks::hud {

void ShownWhileRiding::Show() {
  const bool wait = MustWait();
  SetEnabled(wait);
  panel->SetActive(!wait);
}

void ShownWhileRiding::Hide() {
  SetEnabled(false);
  panel->SetActive(false);
}

void ShownWhileRiding::OnUpdate() {
  if (!MustWait()) Show();
}

bool ShownWhileRiding::IsRiderDown() {
  const Ref<bike::VehicleStatsComponent> stats = *bike::PlayerVehicleStats::vehicleStats;
  // A missing bike or rider counts as ready, as does a missing camera below.
  const auto rider = stats ? stats->GetNode().Get<bike::ICharacterController>() : nullptr;
  return rider && rider->AwaitsAutoReset();
}

bool ShownWhileRiding::IsCameraOnItsWay() {
  const Ref<Camera> camera = Camera::Main();
  const Ref<CameraBrain> brain = camera ? camera->GetNode().Get<CameraBrain>() : nullptr;
  return brain && !brain->IsSettled();
}

}  // namespace ks::hud
