#pragma once

#include "bike/character/character_controller.h"
#include "world/missions/mini_mission.h"
#include "world/missions/time_limited_mission.h"

namespace ks::flow {

/// The human rider of a play scene. It spawns their bike, which then stays for as long as the scene, and
/// turns what happens to it into game states and pay. Whatever needs the bike does nothing while there is
/// none.
class Player : public Component {
 public:
  float minimumRewardValueToShowBonus = 100.f;  ///< A trick that earns less is paid without the popup.
  float scaleReward = 2.5f;                     ///< What the popup's video multiplies by.

  bool registerDriftMission = false;
  float driftRewardPerSecond = 50.f;
  SpriteRef driftIcon;
  bool registerAirTimeMission = false;
  float airTimeRewardPerSecond = 50.f;
  SpriteRef airTimeIcon;
  bool registerWheelieMission = false;
  float wheelieRewardPerSecond = 50.f;
  SpriteRef wheelieIcon;
  bool registerStoppieMission = false;
  float stoppieRewardPerSecond = 50.f;
  SpriteRef stoppieIcon;
  bool registeSpeedCaptureMission = false;
  SpriteRef speedCaptureIcon;

  Ref<bike::ICharacterController> currentController;
  bool isRequestCrashUp = true;  ///< Whether a reset offers a repair, and whether nitro is counted.

  /// True until the first ride's bike has been handed out.
  static bool IsFTUE();
  static void SetIsFTUE(bool value);
  /// Offers to repair a damaged bike.
  static void RequestCrashUp(bike::ICharacterController& controller);

  /// Spawns the bike, or moves the one that there is. It is Ready when this ends.
  Routine InitVehicle(Vec3 position, Rotation rotation);
  /// Gives a bike the player's input, camera and tricks.
  void RegisterPlayer(bike::ICharacterController& controller);

  /// Ends the mission of that type unless it has ended. Without one the result's type is Unknow.
  world::TimeLimitedMission::MissionResult SetPlayerMissionResult(foundation::MissionType type,
                                                                  foundation::MissionStatus status);
  void SkipMisson(foundation::MissionType type);

  void SetState(bike::CharacterState state);
  void SetVehiclePosition(Vec3 position, Rotation rotation);
  /// Back to the safe point.
  void DoTeleport();
  /// Leaves the safe point where it is.
  void DoTeleport(Vec3 position, Rotation rotation);
  void RepairBike();
  /// The bike's health.
  void Save();

 private:
  void OnWake() override;

  void Spawn(data::VehicleBase& entry, Vec3 position, Rotation rotation);
  void RegisterTricks(bike::ICharacterController& controller);

  void MissionController_OnMissionRequest(foundation::MissionType type);
  void MissionResult(world::TimeLimitedMission::MissionResult result);
  void OnMiniMissionGetResult(world::MiniMission::MiniMissionResult result);
  void OnActiveNitro();
  void OnGetNitroByAds(int value);
  void OnResetBike();
};

}  // namespace ks::flow
