/*
 * Supplies the player's start pose and prepares the level. Init sets up the path, gives it the
 * winning finish in a race, and signals OnInit last, so that listeners find the path ready.
 */
#include "world/missions/mission_data_component.h"

#include "world/missions/mission_summery_point.h"

namespace ks::world {

Pose MissionDataComponent::GetPlayerPosition(const Pose& fallback) const {
  return playerSpot ? Pose{playerSpot->Position(), playerSpot->GetRotation()} : fallback;
}

void MissionDataComponent::Init() {
  if (path) path->Init();
  if (gameMode == foundation::GameMode::Racing) InitRace();
  OnInit();
}

void MissionDataComponent::InitRace() {
  if (!path) return;
  // The search includes inactive finishes and stops at the first with isComplete set.
  for (const auto& finish : GetNode().GetAllInChildren<MissionSummeryPoint>(Search::IncludeInactive)) {
    if (finish->isComplete) return path->SetActiveWin(finish->GetNode());
  }
}

}  // namespace ks::world
