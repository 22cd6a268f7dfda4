#include "content/bikes/handling.h"

#include "content/bikes/bike_model.h"
#include "content/bikes/show_bike.h"
#include "data/bikes/vehicle_base.h"
#include "foundation/layers.h"

namespace ks::content {
namespace {

using bike::BikeSettings;

/// What sets the families apart.
struct Character {
  float turnAngle;
  float leanAngle;
  float leanSpeed;
  float rearTyreWidth;
};

Character CharacterOf(BikeFamily family) {
  switch (family) {
    case BikeFamily::Supermoto: return {32.f, 42.f, 8.f, 0.15f};
    case BikeFamily::Cruiser: return {29.f, 33.f, 5.5f, 0.22f};
    case BikeFamily::Superbike: return {30.f, 46.f, 7.f, 0.19f};
    case BikeFamily::Naked: break;
  }
  return {30.f, 40.f, 7.f, 0.17f};
}

void TuneDrive(BikeSettings& settings, std::string_view bikeId) {
  constexpr float kStoppieDeceleration = 10.f;
  const Json entry = AuthoredEntry("bikes", bikeId);
  for (const Json& upgrade : entry["upgrade"].Items()) {
    const float value = upgrade["valueBase"].AsFloat();
    if (upgrade["id"].AsText() == data::kTopSpeedUpgrade) settings.maxSpeed = value / 3.6f;
    if (upgrade["id"].AsText() == data::kAccelerationUpgrade) settings.acceleration = value;
  }
  settings.stoppieDecelerationForce = kStoppieDeceleration * settings.acceleration * settings.maxSpeed;
  settings.drivableLayerMask = foundation::layers::kDrivable;
  settings.gravity = 15.f;
  settings.reverseMaxSpeed = 4.f;
  settings.accelerationBySpeed = Curve::Linear({{0.f, 1.f}, {0.6f, 0.9f}, {1.f, 0.6f}});
  settings.NitroForce = ForceMode::Acceleration;
  settings.nitroPower = 10.f;
  settings.NitroForceCurve = Curve::Linear({{0.f, 0.6f}, {1.f, 1.f}});
}

// At full lock a turn has a radius of about 10 m at 50 km/h, 17 m at 80, 29 m at 120 and 50 m at 180.
void TuneSteering(Handling& handling, const Character& character) {
  BikeSettings& settings = handling.settings;
  settings.maxTurnAngle = character.turnAngle;
  settings.useLerpTurning = true;
  settings.turnLerpSpeed = 4.f;
  settings.maxLeanAngle = character.leanAngle;
  settings.leaningAnimationSpeed = character.leanSpeed;
  // The hand brake brakes a drift by itself; the grip keeps the slide to about ten degrees, so that
  // little more speed is scrubbed off sideways and the bike comes out of a bend still riding.
  settings.driftFrictionFactor = 0.7f;
  settings.driftTurnFactor = 1.3f;
  settings.lowSpeedDriftScaleFactor = Curve::Linear({{0.f, 1.f}, {10.f, 1.3f}, {25.f, 1.3f}, {35.f, 1.f}});
  // clang-format off
  handling.curves.SteeringCurve = Curve::Linear({
      {0.f, 1.f}, {0.03f, 0.9f}, {0.06f, 0.55f}, {0.1f, 0.36f}, {0.15f, 0.24f}, {0.2f, 0.17f},
      {0.3f, 0.1f}, {0.45f, 0.06f}, {0.6f, 0.042f}, {0.8f, 0.031f}, {1.f, 0.026f}});
  // clang-format on
  handling.curves.LeanCurve = Curve::Linear({{0.f, 0.2f}, {0.15f, 0.55f}, {0.4f, 0.9f}, {1.f, 1.f}});
}

void TuneFlight(BikeSettings& settings) {
  settings.alignRotatorSpeed_Ground = 15.f;
  settings.alignRotatorSpeed_Air = 1.5f;
  settings.canSteerInAir = settings.canLeanInAir = settings.canInAirAnimation = true;
  settings.centerPoint = {0.f, 0.6f, 0.f};
}

// A wheelie is up in a second, and then creeps towards the angle that throws the rider.
void TuneTricks(BikeSettings& settings) {
  settings.burnoutRotationSpeed = 120.f;
  // This speed also levels a body that lands pitched. It must outrun the alignment to the ground, which
  // chases that pitch and would flip the bike; the curve scales it back down for the wheelie itself.
  settings.wheelieAnimationSpeed = 25.f;
  settings.wheelieAnimationSpeedCurve = Curve::Linear({{0.f, 0.08f}, {0.5f, 0.048f}, {0.9f, 0.0056f}});
  settings.maxStoppieAngle = 60.f;
  settings.stoppieAnimationSpeed = 0.65f;
  settings.wheelieStopSpeed = settings.stoppieStopSpeed = 3.f;
  settings.wheelieAnimationStopSpeedCurve = settings.stoppieAnimationStopSpeedCurve =
      Curve::Linear({{0.f, 0.55f}, {1.f, 0.25f}});
}

}  // namespace

Handling HandlingOf(std::string_view bikeId) {
  const Character character = CharacterOf(MountsOf(bikeId).family);
  Handling handling;
  handling.geometry = {.FrontWheelRadius = 0.32f,
                       .RearWheelRadius = 0.32f,
                       .RearWheelWidth = character.rearTyreWidth,
                       .FrontWheelAngle = 24.f};
  // The springs sag to the modelled ride height under this gravity. The dampers are about critical, and
  // soak up an ordinary landing before the collider meets the road and costs health.
  handling.suspension = {.SpringForce = 160.f, .DamperForce = 27.f};
  TuneDrive(handling.settings, bikeId);
  TuneSteering(handling, character);
  TuneFlight(handling.settings);
  TuneTricks(handling.settings);
  return handling;
}

}  // namespace ks::content
