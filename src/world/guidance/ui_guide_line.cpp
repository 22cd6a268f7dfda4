/*
 * Trims a course line to the stretch ahead of the rider. OnStart keeps a world-space copy of the
 * whole course, from which the later windows are cut, and hands it to the minimap. Lines with an
 * updating mode register with RealtimePathFinding, whose late update calls back with the tracked
 * rider; that moves the window and rewrites either the points or the gradient.
 */
#include "world/guidance/ui_guide_line.h"

#include "bike/character/character_controller.h"
#include "engine/ui/minimap.h"
#include "foundation/state/game_state_manager.h"
#include "world/guidance/realtime_path_finding.h"

namespace ks::world {

void UIGuideLine::OnStart() {
  if (!lineRenderer) lineRenderer = GetNode().Get<LineRenderer>();
  LineRenderer& line = *lineRenderer;
  showingPointCount = std::min(showingPointCount, static_cast<int>(line.points.size()));
  if (autoOnOffHUDGuideLine) MinimapRoute::SetShown(true);

  totalPoints_ = line.points;
  if (!line.useWorldSpace) {
    for (Vec3& point : totalPoints_) point = line.GetNode().TransformPoint(point);
  }
  MinimapRoute::SetPoints(totalPoints_);

  // Without an update mode the renderer keeps its own points and space.
  if (mode == UpdateMode::None) return;
  // The points move into the new space with it, so that the line stays where it was drawn.
  line.useWorldSpace = mode == UpdateMode::UpdatePoint;
  line.points = totalPoints_;
  if (mode == UpdateMode::UpdateGradient) {
    for (Vec3& point : line.points) point = line.GetNode().InverseTransformPoint(point);
    // Kept so that each update starts from the original key times; shifting already shifted keys
    // would make them drift.
    authoredGradient_ = line.colorGradient;
  }
}

void UIGuideLine::OnEnable() {
  if (mode != UpdateMode::None) RealtimePathFinding::RegisterStreetLine(*this);
}

void UIGuideLine::OnDisable() {
  RealtimePathFinding::RemoveStreetLine(*this);
  // During Init the next level's line may be up already.
  if (autoOnOffHUDGuideLine && foundation::GameStateManager::CurrentState() != foundation::GameState::Init)
    MinimapRoute::SetShown(false);
}

void UIGuideLine::UpdateLineByPosition(Rider& player) {
  using foundation::CharacterState;
  const CharacterState state = player.State();
  // OnEnable registers the line, so a call can come before OnStart has filled totalPoints_.
  if (!HasStarted() || (state != CharacterState::Ready && state != CharacterState::Running)) return;
  if (mode == UpdateMode::UpdatePoint) UpdatePoints(player);
  if (mode == UpdateMode::UpdateGradient) UpdateGradient(player);
}

int UIGuideLine::MoveWindow(float pathPercent) {
  const int total = static_cast<int>(totalPoints_.size());
  // With 80 points and a window of 20, progress 0.25 starts at index 20 and gives 20 points; 0.875
  // starts at 70 and gives the last 10; 1 starts at 80 and gives none.
  startPointIndex_ = Clamp(FloorToInt(pathPercent * static_cast<float>(total)), 0, total);
  return std::min(std::max(showingPointCount, 1), total - startPointIndex_);
}

void UIGuideLine::UpdatePoints(Rider& player) {
  const int count = MoveWindow(player.VehicleStats().missionStats.PathPercent());
  const auto first = totalPoints_.begin() + startPointIndex_;
  lineRenderer->points.assign(first, first + count);
}

void UIGuideLine::UpdateGradient(Rider& player) {
  const bike::MissionStats& stats = player.VehicleStats().missionStats;
  const float count = static_cast<float>(MoveWindow(stats.PathPercent()));
  const float share = stats.pathLength > 0.f ? count / stats.pathLength : 0.f;
  lineRenderer->colorGradient = authoredGradient_;
  // At progress 0.5, with a count of 20 and a pathLength of 100, keys at 0 and 1 move to 0.5 and
  // 0.7.
  for (Gradient::Key& key : lineRenderer->colorGradient.keys)
    key.time = stats.PathPercent() + share * key.time;
}

}  // namespace ks::world
