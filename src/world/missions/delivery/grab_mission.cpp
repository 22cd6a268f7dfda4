/*
 * Drives a pickup and delivery run. Creating the level subscribes to its pickup points and aims
 * the guidance at the first one. A pickup then adds time and sets isPickup, which makes the update
 * step treat a crash as the end of the run.
 */
#include "world/missions/delivery/grab_mission.h"

#include "bike/character/character_controller.h"
#include "foundation/state/game_state_manager.h"
#include "world/guidance/realtime_path_finding.h"
#include "world/missions/delivery/grab_points.h"
#include "world/missions/mission_data_component.h"
#include "world/objects/player_contact.h"

namespace ks::world {

Routine GrabMission::CreateInstance(Ref<Node> parent) {
  co_await TimeLimitedMission::CreateInstance(parent);
  if (!missionData) co_return;
  const auto pickups = missionData->GetNode().GetAllInChildren<GrabPickupPoint>();
  if (pickups.empty()) co_return DiscardLevel();

  for (const auto& pickup : pickups) pickup->OnDoAction.Add(this, &GrabMission::OnPickup);
  startPickup = pickups.front()->GetNode();
  RealtimePathFinding::SetTrackTranform(controller, startPickup->Position());
  co_await NextFrame();
}

// Reads startPickup, so CreateInstance must have set it before. The position stays the base
// class's; only the rotation is replaced.
Pose GrabMission::GetPlayerPosition(const MissionDataComponent& level, const Pose& fallback) const {
  Pose start = TimeLimitedMission::GetPlayerPosition(level, fallback);
  start.rotation = LookRotation(startPickup->Position() - start.position);
  return start;
}

void GrabMission::OnPickup() {
  isPickup = true;
  // Each pickup point in the level is subscribed, so each pickup extends the timeout: with the
  // default bonus, 60 becomes 105.
  missionTimeout += bonusTime;
  ShowBonusTime(bonusTime);
}

void GrabMission::MissionUpdate() {
  isStart = true;
  TimeLimitedMission::MissionUpdate();
  // Checked after the base step, so if that step has ended play, no second ending is raised here.
  if (isPickup && controller->VehicleStats().isCrash && IsPlaying())
    foundation::GameStateManager::WaitGameOver(
        std::static_pointer_cast<TimeLimitedMission>(shared_from_this()));
}

}  // namespace ks::world
