/*
 * Passes the player's contact to DoRequest. Overrides answer through Request, which forwards the
 * mode and rider to GameplaySeam, so the points need not know who starts the mission.
 */
#include "world/missions/mission_request_point.h"

#include "bike/character/character_controller.h"
#include "bike/character/gameplay_utilities.h"
#include "world/seams/gameplay_seam.h"

namespace ks::world {

void MissionRequestPoint::OnWake() { GameplaySeam::ShowOnlyInFreeRide(*this); }

void MissionRequestPoint::OnTriggerEnter(Collider& other) {
  if (const RiderRef player = bike::GameplayUtilities::TryGetContactPlayer(other)) DoRequest(*player);
}

void MissionRequestPoint::Request(foundation::GameMode mode, Rider& character) {
  (*GameplaySeam::RequestMission)(mode, character);
}

}  // namespace ks::world
