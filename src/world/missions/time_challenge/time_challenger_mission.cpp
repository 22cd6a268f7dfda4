/*
 * Sets up a timed ride along a route and moves one collect point ahead of the rider.
 * CreateInstance picks a new or a replayed route and lays it out; after that, target updates add
 * time and shift the collect point, while crashes take time off. The level number is kept in the
 * preferences, and the last route and the restart flag are static, so they outlast a single run.
 */
#include "world/missions/time_challenge/time_challenger_mission.h"

#include "bike/character/character_controller.h"
#include "engine/storage/preferences.h"
#include "world/guidance/realtime_path_finding.h"
#include "world/missions/mission_collect_point.h"
#include "world/missions/mission_data_component.h"
#include "world/seams/notification_seam.h"

namespace ks::world {

namespace {

constexpr float kTargetUntilSetUp = 10.f;

}  // namespace

TimeChallengerMission::TimeChallengerMission(foundation::MissionType type, RiderRef rider, float timeOut,
                                             std::string title)
    : TimeLimitedMission(type, rider, timeOut, std::move(title)),
      startPosition(rider->MTransform().Position()) {
  // LayOutRoute replaces this figure, but the entry must exist by then: it writes to the front of
  // the list, and an empty list would count as completed.
  AddTarget({.target = kTargetUntilSetUp});
  OnGetResult.Add(this, &TimeChallengerMission::GetResultProcess);
  OnTargetUpdate.Add(this, &TimeChallengerMission::TargetUpdateProcess);
}

// Counts from the level of the last set-up, not from the stored one: with 4 as current, two calls
// both store 5, and LevelRestart can put the 4 back.
void TimeChallengerMission::LevelUp() { Preferences::SetInt(levelCompleteCountKey, *current + 1); }

void TimeChallengerMission::LevelRestart() {
  Preferences::SetInt(levelCompleteCountKey, *current);
  isRestart_ = true;
}

void TimeChallengerMission::LevelDispose() {
  lastPathPoints_->clear();
  isRestart_ = false;
}

Routine TimeChallengerMission::CreateInstance(Ref<Node> parent) {
  co_await TimeLimitedMission::CreateInstance(parent);
  if (!missionData) co_return;
  current = Preferences::GetInt(levelCompleteCountKey);
  Node& level = missionData->GetNode();
  level.SetPosition(kZero);
  mapPointContainer = level.GetInChildren<MapPointContainer>();
  collectPoint = level.GetInChildren<MissionCollectPoint>(Search::IncludeInactive);

  if (mapPointContainer && collectPoint && ChooseRoute()) {
    LayOutRoute();
    // Not before: a challenge that is only offered must not charge for crashes in free ride.
    controller->OnCrash.Add(this, [this](auto&&) { OnCrash(); });
  } else {
    DiscardLevel();
  }
  // The flag serves one set-up; the next draws a fresh route unless LevelRestart is called again.
  isRestart_ = false;
  co_await NextFrame();
}

bool TimeChallengerMission::ChooseRoute() {
  if (*isRestart_ && !lastPathPoints_->empty()) {
    mapPointContainer->pathPoints = mapPointContainer->FillPoints(*lastPathPoints_);
  } else {
    mapPointContainer->CreatePartFromPosition(startPosition, *current, *current);
    lastPathPoints_ = mapPointContainer->pathPoints;
  }
  // LayOutRoute needs a start that has a link, and a point to ride to.
  return mapPointContainer->pathPoints.size() >= 2;
}

void TimeChallengerMission::LayOutRoute() {
  const MapPointContainer::Route& route = mapPointContainer->pathPoints;
  targets->front().target = static_cast<float>(route.size() - 1);
  collectPoint->collectCount = static_cast<int>(route.size());
  missionData->playerSpot->SetPositionAndRotation(route[0].Position(),
                                                  LookRotation(route[0].connectors.front().directionStart));
  UpdateTarget(1);
  RealtimePathFinding::SetTrackTranform(controller, route[1].Position());
}

void TimeChallengerMission::UpdateTarget(int index) {
  const MapPointContainer::Route& route = mapPointContainer->pathPoints;
  collectPoint->GetNode().SetPosition(route[Clamp(index, 0, static_cast<int>(route.size()) - 1)].Position());
  collectPoint->GetNode().SetActive(true);
}

void TimeChallengerMission::TargetUpdateProcess(MissionTarget target) {
  const int reached = TruncateToInt(Clamp(target.value, 1.f, target.target));
  const bool hasNext = target.target > static_cast<float>(reached);
  // The target is the last index of the route. With a target of 5, value 2 adds time and moves the
  // collect point to index 3; at value 5 no point is left, so neither happens.
  if (hasNext) {
    missionTimeout += bonusPerPoint;
    UpdateTarget(reached + 1);
  }
  if (target.value <= 0.f) return;
  if (hasNext)
    RealtimePathFinding::SetTrackTranform(controller, mapPointContainer->pathPoints[reached + 1].Position());
  ShowBonusTime(hasNext ? bonusPerPoint : 0.f);
}

void TimeChallengerMission::OnCrash() {
  if (missionTimeout <= 0.f) return;
  // The clock may drop below zero here: 3 seconds left become -2, and the next MissionUpdate fails
  // the run.
  missionTimeout -= crashPenalty;
  (*NotificationSeam::UpdateCollectText)("-" + ToText(crashPenalty), "CRASH", CollectType::Time);
}

void TimeChallengerMission::GetResultProcess(const MissionResult& result) {
  StopWatchingCrashes();
  if (result.rank <= kLastWinningRank) LevelUp();
}

void TimeChallengerMission::Skip() {
  StopWatchingCrashes();
  lastPathPoints_->clear();
}

void TimeChallengerMission::StopWatchingCrashes() {
  // The crash handler captures this mission, so it has to be removed before the mission goes,
  // which is why the destructor comes here too.
  if (controller) controller->OnCrash.RemoveAll(this);
}

}  // namespace ks::world
