/*
 * Handles the two ends of a delivery. On start the pickup point places a random rider and hides
 * its drop-off point. Its action opens that drop-off, seats the passenger on the bike and turns
 * the guidance towards the new goal. A drop-off counts one delivery in the Grab mission, then
 * opens the next point or signals completion.
 */
#include "world/missions/delivery/grab_points.h"

#include "bike/connector/arcade_bike_control_connecter.h"
#include "bike/looks/player_custom_listenner.h"
#include "bike/rider/biker_animation_controller.h"
#include "data/hub/data_manager.h"
#include "engine/animation/humanoid.h"
#include "world/guidance/realtime_path_finding.h"
#include "world/missions/mission_controller.h"

namespace ks::world {

using foundation::MissionType;

namespace {

/// Null when there is nobody else, or they have no model.
TemplateRef PickPassengerModel() {
  const auto ownRider = data::DataManager::VehicleDatas()->Current()->CharacterMainTemplate();
  std::vector<const data::CharacterData*> others;
  for (const data::CharacterData& rider : data::DataManager::CharacterDatas()->list) {
    // Without a current rider template nobody is excluded, so the whole catalogue is open to the
    // draw.
    if (!ownRider || rider.id != ownRider->id) others.push_back(&rider);
  }
  return others.empty() ? nullptr : Random().Pick(others)->GetTemplate();
}

}  // namespace

void GrabDropOffPoint::Active(Ref<Node> arriving) {
  GetNode().SetActive(true);
  passenger = arriving;
}

void GrabDropOffPoint::DoAction(Rider& rider) {
  // The false asks for adding rather than setting, so drop-offs accumulate on target 0: two stops
  // take it from 0 to 2. The final true lets the mission check for completion each time.
  MissionController::Of(rider).CollectMissonValue(MissionType::Grab, 0, 1, false, true);
  OnDoAction();
  if (!nextPoint) return OnComplete();
  RealtimePathFinding::SetEndPosition(nextPoint->Position());
  nextPoint->SetActive(true);
}

void GrabPickupPoint::OnStart() {
  // The model comes from the rider catalogue, so nothing can be placed before the data is loaded.
  if (data::DataManager::IsLoaded()) PlacePassenger();
  dropOffPoint->GetNode().SetActive(false);
}

void GrabPickupPoint::PlacePassenger() {
  const TemplateRef model = PickPassengerModel();
  if (!model) return;
  passenger = Instantiate(
      model, {characterPosition, characterPosition->Position(), characterPosition->GetRotation()});
  // IK stays blocked while the passenger stands and waits; SeatPassenger releases it on the bike.
  passenger->GetInChildren<bike::BikerAnimationController>()->BlockUpdateIK(true);
  passenger->GetInChildren<HumanoidAnimator>()->Play("standing");
}

void GrabPickupPoint::DoAction(Rider& rider) {
  dropOffPoint->Active(passenger);
  Log::Info("[GrabPickupPoint] Pickup Success");
  if (!passenger) return;
  SeatPassenger(rider);
  MissionController::Of(rider).OnSkipMission.Add(this, &GrabPickupPoint::OnSkipMission);
  RealtimePathFinding::SetEndPosition(dropOffPoint->GetNode().Position());
  OnDoAction();
  GetNode().SetActive(false);
}

void GrabPickupPoint::SeatPassenger(Rider& rider) {
  passenger->SetParent(
      dynamic_cast<bike::ArcadeBikeControlConnecter&>(rider).customListenner->friendCharacterSpot);
  // The local pose is cleared after the change of parent, so that the passenger sits exactly on
  // the spot and follows the bike.
  passenger->SetLocalPosition(kZero);
  passenger->SetLocalRotation(kIdentity);
  const auto pose = passenger->GetInChildren<bike::BikerAnimationController>();
  pose->InitConfigs();
  passenger->GetInChildren<HumanoidAnimator>()->Play("Sitting");
  // Released last, once the configs are set up and the sitting clip has been started.
  pose->BlockUpdateIK(false);
}

// By now the passenger hangs under the bike, so hiding or removing this point's own node would not
// take them away. Skips of other mission types leave them seated.
void GrabPickupPoint::OnSkipMission(MissionType type) {
  if (type == MissionType::Grab) DestroyPassenger();
}

void GrabPickupPoint::DestroyPassenger() {
  if (passenger) passenger->Destroy();
}

}  // namespace ks::world
