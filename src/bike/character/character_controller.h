#pragma once

#include <memory>
#include <span>

#include "bike/character/mission_seam.h"
#include "bike/character/vehicle_input_listenner.h"
#include "bike/character/vehicle_stats_component.h"

namespace ks::inline engine {
class Rigidbody;
}
namespace ks::data {
class VehicleBase;
}

namespace ks::bike {

using foundation::CharacterState;
class PathStatsComponent;

enum class ResetBikeMode {
  ResetBaseonNav,  ///< On the nearest point of the navigation mesh.
  ResetAtSafePoint,
  KeepPlanePosition,  ///< Where the bike lies.
};

/// One rider with their bike, the player or a computer rider, as the rest of the game sees them.
///
/// Its owner calls ApplyStats and Init, places it, and from then on drives its state.
class ICharacterController {
 public:
  virtual ~ICharacterController() = default;

  using OnCharacterStateChangedDelegate = Signal<CharacterState, CharacterState>;  ///< (current, last)
  using OnRepairDelegate = Signal<ICharacterController&>;
  using OnPlayerCollisionDelegate = Signal<ICharacterController&, const Collision&>;

  CharacterState lastState = CharacterState::None;
  bool useAutoReset = true;  ///< A thrown rider with health left gets back on by themselves.
  ResetBikeMode resetBikeMode = ResetBikeMode::ResetBaseonNav;
  Ref<PathStatsComponent> pathStats;

  OnCharacterStateChangedDelegate OnStateChanged;  ///< After the bike has reacted.
  OnRepairDelegate OnRepaired;
  OnRepairDelegate OnAutoReset;
  OnRepairDelegate OnCrash;
  OnPlayerCollisionDelegate OnCharacterCollision;  ///< Nothing raises it.

  virtual CharacterState State() const = 0;
  virtual void SetState(CharacterState state) = 0;

  virtual Rigidbody& MRigidbody() const = 0;
  /// The bike's root, which never turns.
  virtual Node& MObject() const = 0;
  /// The node that has the bike's heading and lean.
  virtual Node& MTransform() const = 0;
  virtual VehicleStatsComponent& VehicleStats() const = 0;
  virtual IVehicleInputListenner& GetInputListenner() = 0;

  /// Null until the floor above gives the rider one, which behaves as having no missions. Init starts afresh.
  virtual IMissionController* MissionController() const = 0;
  virtual void SetMissionController(std::shared_ptr<IMissionController> controller) = 0;

  /// Thrown off with health left, and so to be put back on the bike by the automatic reset.
  bool AwaitsAutoReset() const {
    const VehicleStatsComponent& stats = VehicleStats();
    return useAutoReset && stats.isCrash && !stats.IsDamaged();
  }

  /// While set, nothing throws the rider off.
  virtual bool SkipCrash() const = 0;
  virtual void SetSkipCrash(bool skip) = 0;

  /// Once for each bike.
  virtual void Init(bool isPlayer) = 0;
  /// The bike is held there until it is next Ready or Running.
  virtual void SetPosition(Vec3 position, Rotation rotation) = 0;
  virtual void ApplyStats(data::VehicleBase& vehicleBase, bool isLoadHP, int maxHP, int boostAmount) = 0;
  /// Top speed in metres a second, acceleration, braking; as many of these as there are.
  virtual void OverrideStats(std::span<const float> statsArray) = 0;
  virtual void SetupDefault() = 0;

  /// The bike's health file.
  virtual void Save() = 0;
  virtual void Load() = 0;
  virtual void Repair() = 0;
  /// Unforced, it is refused within 3 s of the last, and on a wreck with no health left.
  virtual void DoReset(bool isForce) = 0;
  virtual void TakeDamage(float damage, bool noSound) = 0;

  /// To the safe point.
  virtual void DoTeleport() = 0;
  virtual void SetTeleportPoint(Vec3 position, Rotation rotation) = 0;
  virtual void DoDestroy() = 0;
  virtual void ActiveCamera(bool v) = 0;
  virtual void RollbackSafePoint() = 0;
  virtual void CacheSafePoint() = 0;
};

/// A component on a bike's root that follows its rider's state. The rider's Init introduces them.
class ICharacterStateDependency {
 public:
  virtual ~ICharacterStateDependency() = default;

  virtual void Init(ICharacterController& controller) = 0;
  virtual void OnStageChanged(CharacterState current, CharacterState last) = 0;
};

}  // namespace ks::bike
