// The catalogue's figures on their way into the bike, and the bike's state on its way out.
#include "bike/connector/arcade_bike_control_connecter.h"
#include "data/bikes/vehicle_base.h"
#include "engine/physics/rigidbody.h"
#include "foundation/state/game_state_manager.h"

namespace ks::bike {
namespace {

// Carries figures both ways between the catalogue, the bike and its statistics. ApplyStats and
// OverrideStats write the settings that the controller drives by, and UpdateStats copies the
// controller's state out and advances the trick timers. Those timers count only in the Running
// state and fall to 0 outside it. Drifts and wheelies have rules of their own, while the other
// timers go through CountWhile, which drops to 0 the moment its condition fails.
constexpr float kKmhPerMetreASecond = 3.6f;
constexpr float kLeastDriftKmh = 2.f;
constexpr float kLeastFlightSpeed = 1.3f;  ///< Metres a second.

void CountWhile(bool condition, float& timer, float deltaTime) {
  timer = condition ? timer + deltaTime : 0.f;
}

}  // namespace

void ArcadeBikeControlConnecter::ApplyStats(data::VehicleBase& vehicleBase, bool isLoadHP, int maxHP,
                                            int boostAmount) {
  if (bikeController->InCrash()) bikeController->ResetBike();
  vehicleStats->scaleSpeed = 1.f;

  BikeSettings& settings = bikeController->bikeSettings;
  // The catalogue counts in km/h and the controller in metres a second: 180 becomes 50.
  settings.maxSpeed = vehicleBase.TopSpeedValue() / kKmhPerMetreASecond;
  settings.acceleration = vehicleBase.AccelerationValue();
  settings.deceleration = vehicleBase.BrakeValue();
  settings.handBrakeDeceleration = settings.reverseAcceleration = vehicleBase.BrakeValue() * 0.5f;
  settings.maxNitroEnergy = vehicleBase.NitroValue();
  // Has to follow the new top speed, over which the gears are spread.
  bikeController->AutoGearSpeeds();

  vehicleStats->maxHP = static_cast<float>(maxHP);
  vehicleStats->SetHp(vehicleStats->maxHP);
  vehicleStats->SetBoostAmount(boostAmount);
  // Loading comes last, or the full health set above would overwrite what it brings back.
  if (isLoadHP) Load();
}

// A shorter array leaves the remaining settings alone. The top speed is not converted here, so it
// must already be in metres a second.
void ArcadeBikeControlConnecter::OverrideStats(std::span<const float> statsArray) {
  BikeSettings& settings = bikeController->bikeSettings;
  if (statsArray.size() > 0) settings.maxSpeed = statsArray[0];
  if (statsArray.size() > 1) settings.acceleration = statsArray[1];
  if (statsArray.size() > 2) settings.handBrakeDeceleration = settings.reverseAcceleration = statsArray[2];
}

void ArcadeBikeControlConnecter::UpdateStats(float deltaTime) {
  VehicleStatsComponent& stats = *vehicleStats;
  const BikeController& bike = *bikeController;
  const BikeSettings& settings = bike.bikeSettings;
  const bool inGarage = foundation::GameStateManager::CurrentState() == foundation::GameState::Main;

  stats.isCrash = bike.InCrash();
  stats.grounded = AreBothWheelsDown();
  stats.anyGrounded = bike.frontWheelIsGrounded || bike.rearWheelIsGrounded;
  // In the garage, in the air and in a crash the bike counts as going forwards, whatever its
  // velocity says.
  stats.direction = inGarage || !stats.anyGrounded || stats.isCrash ? 1 : bike.direction;
  // Both sources are in km/h, so readers need not know which one they got.
  stats.speed = stats.isCrash ? bike.GetRagdollSpeed() : bike.speedKmh;
  stats.SetVelocity(MRigidbody().Velocity());
  stats.gear = bike.currentGear;
  stats.engineMaxRPM = static_cast<float>(settings.maxRPM);
  stats.engineRPM = static_cast<float>(bike.engineRPM);
  stats.groundNormal = bike.groundNormal;
  stats.isActiveBooster = bike.InBoost;
  // The boost shares and the police chase time are not touched outside Running and keep their last
  // values.
  if (!IsRunning()) {
    stats.driftTime = stats.wheelieTime = stats.stoppieTime = stats.airTime = 0.f;
    return;
  }

  stats.SetBoostPercent(Clamp01(settings.nitroEnergy / settings.maxNitroEnergy));
  // A bike without a soft pool has a maximum of 0, which must not be divided by.
  stats.softBoostPercent =
      settings.nitroSoftMaxEnergy > 0.f ? settings.nitroSoftEnergy / settings.nitroSoftMaxEnergy : 0.f;

  const bool isOut = stats.isCrash || stats.IsDamaged();
  UpdateDrift(isOut, deltaTime);
  UpdateWheelie(isOut, deltaTime);
  CountWhile(!isOut && bike.frontWheelIsGrounded && !bike.rearWheelIsGrounded, stats.stoppieTime, deltaTime);
  // The least speed keeps a bike that hangs almost still off the ground from collecting air time.
  CountWhile(!isOut && !stats.anyGrounded && stats.velocityMagnitude > kLeastFlightSpeed, stats.airTime,
             deltaTime);
  CountWhile(stats.isPoliceChase, stats.policeChaseTime, deltaTime);
  // Reached only while Running, so the clock of the automatic reset stands still in other states.
  if (AwaitsAutoReset()) UpdateAutoReset(deltaTime);
}

void ArcadeBikeControlConnecter::UpdateDrift(bool isOut, float deltaTime) {
  const BikeController& bike = *bikeController;
  // A drift may be interrupted for driftResetTime in all. With 1 second allowed, a break of 0.4
  // leaves 0.6 for later breaks, and drifting on does not refill it. A wheelie or stoppie ends the
  // drift at once.
  if (driftTimeLeft_ <= 0.f || bike.isDoingStoppie || bike.isDoingWheelie) {
    vehicleStats->driftTime = 0.f;
    driftTimeLeft_ = driftResetTime;
  } else if (!isOut && bike.isDrifting && bike.speedKmh > kLeastDriftKmh) {
    vehicleStats->driftTime += deltaTime;
  } else {
    driftTimeLeft_ -= deltaTime;
  }
}

// Only a wheelie that the rider asked for counts, but it goes on counting after they let go.
void ArcadeBikeControlConnecter::UpdateWheelie(bool isOut, float deltaTime) {
  const bool onRearWheel =
      !isOut && !bikeController->frontWheelIsGrounded && bikeController->rearWheelIsGrounded;
  // The flag feeds itself while the bike stays on its rear wheel. Once the front wheel lands it
  // clears, and the next wheelie needs the input again.
  isWheelieUpdate_ = onRearWheel && (isWheelieUpdate_ || input->wheelie > 0.f);
  CountWhile(isWheelieUpdate_, vehicleStats->wheelieTime, deltaTime);
}

}  // namespace ks::bike
