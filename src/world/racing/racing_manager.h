#pragma once

#include <vector>

#include "foundation/state/game_state_manager.h"
#include "world/missions/mission_data_component.h"
#include "world/missions/time_limited_mission.h"
#include "world/rider.h"

namespace ks::data {
class VehicleBase;
}

namespace ks::world {

/// Makes a race of a mission's level: fills its grid with computer riders, takes everybody through the race's
/// states together, and keeps each rider's `MissionStats::Order`.
class RacingManager : public Component {
 public:
  TemplateRef botControlTemplate;  ///< Holds an AIARCBikeController.

  /// The leader first while the race runs. Whoever sets the race up appends the player.
  std::vector<RiderRef> controllers;
  Ref<MissionDataComponent> currentMissionDataComponent;
  bool isUpdate = false;

  /// For every mission: it also prepares the level. Riders appear four a second; without a path, none do.
  Routine IEInitRace(Ref<MissionDataComponent> missionData, int remoteCarCount);
  void Ready() { SetBotState(foundation::CharacterState::Ready); }
  void Run();
  void SkipMission();
  /// The mission's own result stands, so the end of a run needs nothing from here.
  void SumaryRaceResult(TimeLimitedMission::MissionResult /*playerResult*/,
                        foundation::MissionStatus /*levelState*/) {}

 private:
  void OnWake() override;
  void OnUpdate() override;
  void OnGameStateChanged(foundation::GameState current, foundation::GameState last,
                          const foundation::Payload&);

  Routine SpawnBot(Ref<MissionDataComponent> levelMap, Ref<data::VehicleBase> current, int remodeCarCount);
  void SetBotState(foundation::CharacterState state);
  void ClearBot();
  void UpdateOrders();
};

}  // namespace ks::world
