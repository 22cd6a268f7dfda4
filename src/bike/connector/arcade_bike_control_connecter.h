#pragma once

#include "bike/camera/camera_controller.h"
#include "bike/character/character_controller.h"
#include "bike/character/damage_taken.h"
#include "bike/connector/arcade_bike_hp_saver.h"
#include "bike/connector/bike_lights.h"
#include "bike/controller/arcade_bike_input_connect.h"
#include "bike/controller/bike_controller.h"

namespace ks::inline engine {
class LensFlare;
}

namespace ks::bike {

class ArcadeBikeDamageSystem;
class PlayerCustomListenner;

/// The game's adapter round a BikeController. It owns the rider's state, lets inputs through by it, and
/// publishes what the bike does. Each group of operations has a source file of its own.
class ArcadeBikeControlConnecter : public Component,
                                   public IVehicleInputListenner,
                                   public ICharacterController,
                                   public IDamageTaken {
 public:
  Ref<ArcadeBikeInputConnect> input;
  Ref<BikeController> bikeController;
  Ref<CameraController> cameraController;  ///< Optional.
  Ref<VehicleStatsComponent> vehicleStats;
  Ref<RagdollActivator> ragdollActivator;  ///< Found on waking.
  Ref<ArcadeBikeDamageSystem> damageSystem;
  Ref<PlayerCustomListenner> customListenner;
  BikeLights bikeLights;
  TemplateRef minimapPlayer, minimapBot;  ///< Optional.

  float maxTimeAutoReset = 10.f;  ///< Seconds after which a thrown rider gets back on even if still sliding.
  bool disableFlareOnFPS = true;
  float hpDrainStart = 8.f;  ///< At this health or less, a point is lost every `delayHPDrain` seconds.
  float delayHPDrain = 2.f;
  float driftResetTime = 1.f;  ///< Seconds of pauses that one drift survives.

  // connecter_state.cpp
  CharacterState State() const override { return state_; }
  void SetState(CharacterState state) override;
  Rigidbody& MRigidbody() const override { return *bikeController->bikeReferences.BikeRb; }
  Node& MObject() const override { return GetNode(); }
  Node& MTransform() const override { return *bikeController->bikeReferences.LeanTransform; }
  VehicleStatsComponent& VehicleStats() const override { return *vehicleStats; }
  IVehicleInputListenner& GetInputListenner() override { return *this; }
  IMissionController* MissionController() const override { return missionController_.get(); }
  void SetMissionController(std::shared_ptr<IMissionController> controller) override;
  bool SkipCrash() const override;
  void SetSkipCrash(bool skip) override;
  void Init(bool isPlayer) override;
  void SetupDefault() override {}
  void DoDestroy() override { GetNode().Destroy(); }
  void ActiveCamera(bool v) override;
  void DisableFlare(bool value);

  // connecter_input.cpp
  void SetRawHorizontalInput(float value) override;
  void SetHorizontalInput(float value) override;
  void SetForwardInput(float value) override;
  void SetBackInput(float value) override;
  void SetFrontBrakeInput(float value) override;
  void SetHandBrakeInput(float value) override;
  void SetWheelieInput(float value) override;
  /// Lets go of the controls and pulls the hand brake.
  void Stop(bool isKinematic);
  /// Starts the nitro. It needs a charge, but spending that is up to the caller.
  void NOSActive();
  bool IsNOSActive() const { return isNOSActive_; }
  void DoJump();
  void ActiveSoftBooster(float amount, float force);

  // connecter_stats.cpp
  void ApplyStats(data::VehicleBase& vehicleBase, bool isLoadHP, int maxHP, int boostAmount) override;
  void OverrideStats(std::span<const float> statsArray) override;
  void UpdateStats(float deltaTime);

  // connecter_health.cpp
  void TakeDamage(float damage, bool noSound) override;
  void TakeDamge(int damage, Vec3 hitPoint, float force) override;
  void Save() override { saver_.Save(*this); }
  void Load() override { saver_.Load(*this); }
  void Repair() override;
  void DoCrash(float scaleForce);
  void DoCrash(Vec3 velocity);
  void BrokenFrontWheel();
  void BrokenRearWheel();

  // connecter_reset.cpp
  void SetPosition(Vec3 position, Rotation rotation) override;
  void SetTeleportPoint(Vec3 position, Rotation rotation) override { safePoint_ = {position, rotation}; }
  void CacheSafePoint() override { cachedSafePoint_ = safePoint_; }
  void RollbackSafePoint() override { safePoint_ = cachedSafePoint_; }
  void DoTeleport() override;
  void DoReset(bool isForce) override;

 private:
  void OnWake() override;
  void OnStart() override { bikeLights.Init(*this); }
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  void ReactToState();
  void OnCameraChanged(CameraController::CameraMode mode);
  void OnBikeReEnabled();
  void MissionController_OnMissionRequest(foundation::MissionType obj);
  void MissionController_OnSkipMission(foundation::MissionType obj);

  bool IsRunning() const { return state_ == CharacterState::Running; }
  bool AreBothWheelsDown() const {
    return bikeController->frontWheelIsGrounded && bikeController->rearWheelIsGrounded;
  }
  void BrakeToAHalt();
  void FeedNitro();

  void UpdateDrift(bool isOut, float deltaTime);
  void UpdateWheelie(bool isOut, float deltaTime);
  void DrainHealth(float deltaTime);

  /// A crashed bike's hidden body stays kinematic, or it would roll away from its wreck.
  void FreeBody();
  void HaltBody();
  void PlaceBody(Vec3 position);
  void ReEnable();
  void ResetToPosition(Vec3 position, Rotation rotate);
  static std::optional<Pose> GetResetPointFromNavmesh(Ref<Node> body);
  void UpdateAutoReset(float deltaTime);
  Routine IETeleport();
  void EndTeleport();

  CharacterState state_ = CharacterState::None;
  std::shared_ptr<IMissionController> missionController_;
  ArcadeBikeHPSaver saver_;
  std::vector<Ref<LensFlare>> activedFlares_;
  float deltaTime_ = 0.f;
  float passiveBrakeRevese_ = 0.f;  ///< The brake that builds up under the hand brake while steering.
  bool isNOSActive_ = false;
  bool isWheelieUpdate_ = false;
  float driftTimeLeft_ = 0.f;
  float hpDrainCD_ = 0.f;

  Pose safePoint_;
  Pose cachedSafePoint_;
  bool isTeleporting_ = false;
  float lastReset_ = 0.f;          ///< Real time.
  float autoResetTimeLeft_ = 0.f;  ///< Seconds since the crash.
  float speedConditionStartTime_ =
      0.f;  ///< That clock when the thrown rider was first seen slow; 0 for never.
};

}  // namespace ks::bike
