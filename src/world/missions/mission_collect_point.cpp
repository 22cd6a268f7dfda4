/*
 * Turns a player's contact into a value for that player's timed mission, as long as collectCount
 * lasts and the game is playing. Afterwards it can hand over to nextPoint and hide itself.
 */
#include "world/missions/mission_collect_point.h"

#include "world/missions/mission_controller.h"
#include "world/objects/player_contact.h"

namespace ks::world {

void MissionCollectPoint::OnWake() {
  GetNode().SetActive(isStart);
  SetEnabled(isEnd);
}

void MissionCollectPoint::Active(bool active) {
  GetNode().SetActive(active);
  SetEnabled(active);
}

void MissionCollectPoint::OnTriggerEnter(Collider& other) {
  if (collectCount <= 0 || !IsPlaying()) return;
  const RiderRef player = FindPlayerOrLimb(other);
  if (!player) return;
  --collectCount;
  WriteTo(MissionController::Of(*player));
  if (nextPoint) {
    nextPoint->Active(true);
    Active(false);
  }
}

void MissionCollectPoint::WriteTo(MissionController& missions) const {
  // Keeps the best value: with 30 reached, a point worth 20 writes nothing and one worth 40 sets
  // 40. If the mission or target is not there, nothing is written either.
  if (collectType == CollectType::SetMaxValue) {
    const std::optional<float> reached = missions.TryGetCurrentMissionValue(type, questIndex);
    if (!reached || *reached >= static_cast<float>(value)) return;
  }
  missions.CollectMissonValue(type, questIndex, value, collectType != CollectType::AddValue,
                              useCheckComplete);
}

}  // namespace ks::world
