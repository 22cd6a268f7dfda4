/*
 * Plots routes over the navigation mesh for the minimap and drives the street guide lines. Game
 * state changes pick the mode and switch updating on or off, while the static setters only write
 * fields of the one live instance. The late update then reads those fields and redraws the route,
 * passes the tracked rider to the registered lines, or does both. Distance queries go through the
 * same path search but need no tracking or updating to be on.
 */
#include "world/guidance/realtime_path_finding.h"

#include "bike/character/character_controller.h"
#include "data/hub/data_manager.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/ui/minimap.h"
#include "foundation/layers.h"
#include "foundation/state/game_state_manager.h"
#include "world/guidance/ui_guide_line.h"
#include "world/seams/gameplay_seam.h"

namespace ks::world {

using foundation::GameMode;
using foundation::GameState;

namespace {

constexpr float kMeasuringReach = 10.f;  // Metres.
constexpr float kClosestPointReach = 1000.f;

// Racing is left out here: FollowGameState still updates in that mode, but with the navigation
// surface switched off.
bool NeedsNavMesh(GameMode mode) { return mode == GameMode::Grab || mode == GameMode::TimeChallenge; }

}  // namespace

Global<std::vector<Ref<UIGuideLine>>> RealtimePathFinding::streetGuideLine_;

void RealtimePathFinding::OnWake() {
  instance = this;
  if (!navMesh) navMesh = GetNode().Get<NavSurface>();
  foundation::GameStateManager::OnGameStateChanged->Add(
      this, [this](GameState state, GameState, const foundation::Payload&) { FollowGameState(state); });
  GameplaySeam::SkipMisson->Add(this, [this] {
    SetUpdate(false);
    updateIds_ = 0;
  });
}

void RealtimePathFinding::FollowGameState(GameState state) {
  if (state == GameState::Init) {
    const auto stages = data::DataManager::StageDatas();
    // With no stage data or no current level the mode falls back to Free, which turns both the
    // surface and the updates off.
    currentMode_ = stages && stages->CurrentLevel() ? stages->CurrentLevel()->mode : GameMode::Free;
    SetEnable(NeedsNavMesh(currentMode_));
    SetUpdate(false);
  } else if (state == GameState::Ready) {
    SetUpdate(currentMode_ == GameMode::Racing || NeedsNavMesh(currentMode_));
  } else if (state == GameState::WaitGameOver || state == GameState::WaitComplete) {
    // Clears the kinds of guidance but leaves isUpdate_ alone, so the minimap keeps the last route
    // it was given.
    updateIds_ = 0;
  }
}

void RealtimePathFinding::SetEnable(bool enable) {
  if (instance && instance->navMesh) instance->navMesh->SetEnabled(enable);
}

void RealtimePathFinding::SetUpdate(bool isUpdate) {
  if (!instance) return;
  instance->isUpdate_ = isUpdate;
  MinimapRoute::SetShown(isUpdate);
}

void RealtimePathFinding::SetTrackTranform(RiderRef player, UpdateType type) {
  if (!instance) return;
  // One bit for each kind: Path sets 1, StaticPath sets 2, and both together give 3. None is -1
  // and cannot be a shift count, so it is handled apart. The player must not be null even then,
  // since its transform is read below.
  instance->updateIds_ = type == UpdateType::None ? 0 : instance->updateIds_ | 1 << static_cast<int>(type);
  instance->trackingPlayer_ = player;
  instance->startPoint_ = player->MTransform();
}

void RealtimePathFinding::SetTrackTranform(RiderRef player, Vec3 endPosition) {
  SetTrackTranform(player, UpdateType::Path);
  SetEndPosition(endPosition);
}

void RealtimePathFinding::SetEndPosition(Vec3 endPosition) {
  if (instance)
    instance->endPosition_ = instance->Snap(endPosition, instance->maxDistance).value_or(endPosition);
}

void RealtimePathFinding::SetPaths(Vec3 startPosition, Vec3 endPosition) {
  if (!instance) return;
  // Lasts only while no rider is tracked; otherwise OnLateUpdate overwrites the start with the
  // rider's position.
  instance->starPosition_ = startPosition;
  instance->endPosition_ = endPosition;
}

RealtimePathFinding::SurfacePoint RealtimePathFinding::GetClosestPoint(Vec3 currentPosition) {
  const auto nearest = instance ? instance->Snap(currentPosition, kClosestPointReach) : std::nullopt;
  if (!nearest) return {currentPosition};
  // The mesh gives a position but no slope, so a short cast through the point reads the normal of
  // the drivable ground. If it hits nothing, up is kUp.
  const auto ground = Physics::Linecast(*nearest + kUp, *nearest + kDown, foundation::layers::kDrivable);
  return {*nearest, ground ? ground->normal : kUp};
}

void RealtimePathFinding::RegisterStreetLine(UIGuideLine& line) { streetGuideLine_->emplace_back(line); }

// Erasing a line that was never registered changes nothing, which UIGuideLine::OnDisable relies
// on.
void RealtimePathFinding::RemoveStreetLine(UIGuideLine& line) { std::erase(*streetGuideLine_, Ref(line)); }

std::optional<Vec3> RealtimePathFinding::Snap(Vec3 position, float reach) const {
  return Navigation::Nearest(position, reach, AgentType());
}

bool RealtimePathFinding::FindPath(std::optional<Vec3> from, std::optional<Vec3> to) {
  // Both ends are tested before they are dereferenced. Callers subtract corners[0] from
  // corners[1], hence the minimum of two.
  return from && to && Navigation::FindPath(*from, *to, meshPath_, AgentType()) &&
         meshPath_.corners.size() >= 2;
}

RealtimePathFinding::Way RealtimePathFinding::CalculateDistanceByNav(Vec3 startPosition,
                                                                     Vec3 targetPosition) {
  // Before any instance has woken, the scene is searched for one.
  const auto service = instance ? *instance : Scenes::Find<RealtimePathFinding>();
  if (!service || !service->FindPath(service->Snap(startPosition, kMeasuringReach),
                                     service->Snap(targetPosition, kMeasuringReach))) {
    const auto text = [](Vec3 p) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z); };
    Log::Info("{} Not fount tmp Point to target: {} ", text(startPosition), text(targetPosition));
    return {.distance = Distance(startPosition, targetPosition)};
  }

  const std::vector<Vec3>& corners = service->meshPath_.corners;
  // The corners are copied, because the next search through the same service refills meshPath_.
  Way way{.directionStart = Normalized(corners[1] - corners[0]),
          .directionEnd = Normalized(corners.back() - corners[corners.size() - 2]),
          .corners = corners};
  // Corners (0,0,0), (3,0,0) and (3,0,4) give 3 + 4 = 7, where the straight distance would be 5.
  for (size_t i = 1; i < corners.size(); ++i) way.distance += Distance(corners[i - 1], corners[i]);
  return way;
}

void RealtimePathFinding::OnLateUpdate() {
  if (!isUpdate_) return;
  if (startPoint_) starPosition_ = startPoint_->Position();
  if (Uses(UpdateType::Path)) UpdateRouteLine();
  if (Uses(UpdateType::StaticPath) && trackingPlayer_) {
    for (const Ref<UIGuideLine>& line : *streetGuideLine_) line->UpdateLineByPosition(*trackingPlayer_);
  }
}

void RealtimePathFinding::UpdateRouteLine() {
  // The start follows the rider and is snapped again on each call. When no path is found, the line
  // shown before stays on the minimap.
  if (!FindPath(Snap(starPosition_, maxDistance), endPosition_)) return;
  std::vector<Vec3>& corners = meshPath_.corners;
  // Edits the search result in place. The next search replaces it, so the gap and the height
  // offset do not add up over frames.
  corners[0] += Normalized(corners[1] - corners[0]) * spaceFromStart;
  for (Vec3& corner : corners) corner.y += linePointHeghtOffset;
  MinimapRoute::SetPoints(corners);
}

}  // namespace ks::world
