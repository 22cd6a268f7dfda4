/*
 * Projects the rider onto the path, publishes distance, percentage and laps to the mission stats,
 * and picks two points further along. Init has to come first, because the stats are reached
 * through the controller. OnUpdate does nothing until a path is set and a state change to Running
 * has been seen.
 */
#include "bike/path/path_stats_component.h"

namespace ks::bike {

void PathStatsComponent::Init(ICharacterController& controller) {
  controller_ = controller;
  controller.OnStateChanged.Add(this, &PathStatsComponent::OnStageChanged);
}

void PathStatsComponent::OnStageChanged(CharacterState current, CharacterState) {
  isUpdate = current == CharacterState::Running && followPath;
}

void PathStatsComponent::InitPath(Ref<AIPath> path) {
  followPath = path;
  Progress().pathLength = path ? path->pathLength : 0.f;
  waypointIndex = 0;
}

void PathStatsComponent::OnUpdate() {
  if (!isUpdate || !followPath) return;
  const Vec3 position = GetNode().Position();
  Fill(currentPoint, followPath->GetClosetPoint(position));
  // Set before the LookAhead calls, which measure from it.
  currentDistance = currentPoint.point.distance;

  MissionStats& progress = Progress();
  progress.SetPathDistance(currentDistance);
  progress.SetPathPercent(Clamp01(currentDistance / followPath->pathLength));
  targetDistance = LookAhead(targetPoint, minimumTargetDistance, targetDistanceBySpeed);
  turnDistance = LookAhead(turnPoint, minimumTurnTrackDistance, turnTrackDistanceBySpeed);
  if (IsCompletePath(position) && progress.Lap() < progress.maxLap) progress.SetLap(progress.Lap() + 1);
}

float PathStatsComponent::LookAhead(PointInfo& info, float least, float bySpeed) const {
  const VehicleStatsComponent& stats = controller_->VehicleStats();
  // At 20 m/s with a direction of 1 this is 72 km/h; with `least` 10 and `bySpeed` 0.5 the point
  // lies 10 + 36 = 46 m ahead. A negative direction makes the product negative, and the max below
  // then leaves only the 10 m. The clamp holds the point at the path's end instead of wrapping to
  // the start.
  const float kmh = stats.velocityMagnitude * 3.6f * static_cast<float>(stats.direction);
  const float distance =
      Clamp(currentDistance + least + std::max(kmh * bySpeed, 0.f), 0.f, followPath->pathLength);
  Fill(info, followPath->GetPoint(distance, pointOffsetX));
  return distance;
}

void PathStatsComponent::Fill(PointInfo& info, const AIPath::Waypoint& point) const {
  info.point = point;
  info.dirToPlayer = point.position - GetNode().Position();
  info.distanceToPlayer = Length(info.dirToPlayer);
  info.dotToDirection = Dot(Normalized(point.direction), Normalized(info.dirToPlayer));
}

bool PathStatsComponent::IsCompletePath(Vec3 position) const {
  const AIPath::Waypoint& end = followPath->LastPoint();
  // The rider must be within half the road's width of the end and also beyond the plane through
  // it. With a size of 8, being 5 m past the end counts, while 5 m short of it gives a negative
  // dot product and does not.
  return Distance(position, end.position) <= end.size &&
         Dot(position - end.position, Normalized(end.direction)) >= 0.f;
}

}  // namespace ks::bike
