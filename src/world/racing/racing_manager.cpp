/*
 * Fills a grid with computer riders, moves them through the states of a race and ranks them by
 * progress. IEInitRace empties the field and waits for SpawnBot, which adds riders one at a time
 * to `controllers`, the list that the other steps work on. Run sets the riders going and turns on
 * `isUpdate`, after which OnUpdate sorts the list each frame. Changes of the game state end the
 * ranking and stop the riders or clear them away.
 */
#include "world/racing/racing_manager.h"

#include "bike/crash/ragdoll_activator.h"
#include "bike/looks/player_custom_listenner.h"
#include "data/hub/data_manager.h"
#include "foundation/layers.h"
#include "world/racing/ai_arc_bike_controller.h"
#include "world/racing/rivals.h"

namespace ks::world {
namespace {

using data::DataManager;
using foundation::CharacterState;
using foundation::GameState;

constexpr float kSpawnInterval = 0.25f;  ///< Seconds; a whole grid at once would stall the frame.
constexpr float kFirstRating = 0.5f;
constexpr float kBrakeBonus = 1.25f;

/// A bike's template is made for the player.
void DisownPlayer(Node& root) {
  // Inactive nodes are retagged too, or one shown later would still pass for the player's.
  root.Visit(Search::IncludeInactive, [](Node& node) {
    if (node.HasTag(foundation::tags::kPlayer)) node.SetTag(foundation::tags::kBot);
    return true;
  });
  if (const auto crash = root.Get<bike::RagdollActivator>()) crash->setRagdollCamera = false;
}

// A look that is none leaves that part as the bike's template has it.
void Dress(bike::PlayerCustomListenner& looks, const Rival& rival) {
  if (rival.rider) looks.OnCharacterMainChanged(rival.rider);
  if (rival.paint) looks.OnBodyColorChanged(rival.paint);
  if (rival.tyres) looks.OnTireTextureChanged(rival.tyres);
  looks.DestroyUnderLight();
}

void Tune(Rider& rider, data::VehicleBase& bike, float scale) {
  rider.VehicleStats().id = bike.id;
  rider.ApplyStats(bike, false, DataManager::GameConfig()->HealthBot(), 0);
  // The 3.6 turns km/h into metres a second: 180 at a scale of 1.1 becomes 55. The order of the
  // four figures is what tells OverrideStats which is which.
  const float figures[] = {bike.TopSpeedValue() * scale / 3.6f, bike.AccelerationValue() * scale,
                           bike.BrakeValue() * scale * kBrakeBonus, bike.NitroValue() * scale};
  rider.OverrideStats(figures);
}

// `spot` must be a valid index into otherSpots; SpawnBot caps its count for that. The bike's
// template must carry a Rider and `control` an AIARCBikeController, since both are dereferenced
// unchecked.
Rider& PutOnGrid(const Rival& rival, const MissionDataComponent& level, int spot, const TemplateRef& control,
                 Node& parent) {
  const Pose start = level.otherSpots[spot]->WorldPose();
  Node& node = rival.bike->GetTemplate()->Instantiate({parent, start.position, start.rotation}, DisownPlayer);
  if (const auto looks = node.Get<bike::PlayerCustomListenner>()) Dress(*looks, rival);
  AIARCBikeController& hands = *Instantiate(control, {node}).Get<AIARCBikeController>();

  Rider& rider = *node.Get<Rider>();
  Tune(rider, *rival.bike, rival.scale);
  rider.SetTeleportPoint(start.position, start.rotation);
  rider.Init(false);
  rider.pathStats->InitPath(level.path);
  hands.Init(rider);
  hands.SetStartOffset(spot);
  return rider;
}

bike::MissionStats& ProgressOf(const RiderRef& rider) { return rider->VehicleStats().missionStats; }

// A rider whose tracking has stopped is ahead of those still riding. Between two who have stopped
// neither is ahead, so a stable sort leaves them in the order they had.
bool IsAhead(const RiderRef& rider, const RiderRef& other) {
  const bike::MissionStats& mine = ProgressOf(rider);
  const bike::MissionStats& theirs = ProgressOf(other);
  return !theirs.stopTrack && (mine.stopTrack || mine.PathDistance() > theirs.PathDistance());
}

}  // namespace

void RacingManager::OnWake() {
  foundation::GameStateManager::OnGameStateChanged->Add(this, &RacingManager::OnGameStateChanged);
}

void RacingManager::OnGameStateChanged(GameState current, GameState, const foundation::Payload&) {
  // A win and a loss are the same to the field: both waiting states finish its run, and both final
  // ones stop it.
  switch (current) {
    case GameState::WaitGameOver:
    case GameState::WaitComplete: SetBotState(CharacterState::FinishMission); break;
    case GameState::GameOver:
    case GameState::Complete: SetBotState(CharacterState::Stop); break;
    case GameState::Restart: ClearBot(); break;
    default: break;
  }
}

Routine RacingManager::IEInitRace(Ref<MissionDataComponent> missionData, int remoteCarCount) {
  ClearBot();
  // This must be set before SpawnBot starts, because its loop ends as soon as the component is
  // null.
  currentMissionDataComponent = missionData;
  co_await SpawnBot(missionData, DataManager::VehicleDatas()->Current(), remoteCarCount);
}

Routine RacingManager::SpawnBot(Ref<MissionDataComponent> levelMap, Ref<data::VehicleBase> current,
                                int remodeCarCount) {
  // This comes before the check for a path, so that a mission without a race still gets its level
  // prepared.
  levelMap->Init();
  if (!levelMap->path) co_return;
  // With 8 riders asked for and 5 spots on the level, 5 are made.
  const int totalSpawn = std::min(remodeCarCount, static_cast<int>(levelMap->otherSpots.size()));
  data::UserData& user = *DataManager::UserData();
  if (user.TotalPlay() == 0) user.SetLevelPoint(kFirstRating);

  const std::vector<Rival> rivals = ChooseRivals(*current, user.LevelPoint(), totalSpawn);
  // The player may quit while the grid is filling.
  for (int i = 0; i < std::ssize(rivals) && currentMissionDataComponent; ++i) {
    controllers.emplace_back(PutOnGrid(rivals[i], *levelMap, i, botControlTemplate, GetNode()));
    controllers.back()->SetState(CharacterState::Ready);
    // Control goes back to the game here, so SkipMission can run between two riders; it nulls the
    // component, and the loop then adds nobody else.
    co_await Seconds(kSpawnInterval);
  }
}

void RacingManager::Run() {
  for (const RiderRef& rider : controllers) ProgressOf(rider).maxLap = 1;
  SetBotState(CharacterState::Running);
}

void RacingManager::SkipMission() {
  isUpdate = false;
  currentMissionDataComponent = nullptr;
  ClearBot();
}

// Applies to everyone in the list, the player included once they have been appended.
void RacingManager::SetBotState(CharacterState state) {
  for (const RiderRef& rider : controllers) {
    // Only a repair brings a rider back from the dead.
    if (state != CharacterState::Running || rider->State() != CharacterState::Death) rider->SetState(state);
    if (state == CharacterState::FinishMission) ProgressOf(rider).stopTrack = true;
  }
  // Any state but Running ends the ranking, so the order stays as it was at the finish.
  isUpdate = state == CharacterState::Running && !controllers.empty();
}

void RacingManager::ClearBot() {
  // The list is emptied before the first rider is destroyed, so nothing called on the way can find
  // a dying rider in it.
  for (const RiderRef& rider : std::exchange(controllers, {})) {
    // The player leaves the list but is not destroyed.
    if (!rider || rider->VehicleStats().isPlayer) continue;
    rider->SetState(CharacterState::Stop);
    rider->DoDestroy();
  }
}

void RacingManager::OnUpdate() {
  if (isUpdate) UpdateOrders();
}

// Each rider moves up to just before the first one they are ahead of. Distances of 50, 40 and 60
// become 60, 50 and 40, and those riders get the orders 0, 1 and 2.
void RacingManager::UpdateOrders() {
  // An insertion sort: stable, with no allocation, and the list is all but sorted already.
  for (auto next = controllers.begin(); next != controllers.end(); ++next)
    std::rotate(std::upper_bound(controllers.begin(), next, *next, IsAhead), next, next + 1);
  for (int order = 0; const RiderRef& rider : controllers) ProgressOf(rider).SetOrder(order++);
}

}  // namespace ks::world
