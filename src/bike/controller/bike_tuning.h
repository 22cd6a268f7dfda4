#pragma once

#include "engine/engine.h"
#include "engine/physics/rigidbody.h"

/// What a template sets to give a bike its feel. Metres, seconds and degrees, and every force is an
/// acceleration, unless a field says otherwise. A `...Speed` of an animation is a blend factor a second.
namespace ks::bike {

struct BikeGeometry {
  float FrontWheelRadius = 0.5f;
  float RearWheelRadius = 0.5f;
  float RearWheelWidth = 0.5f;   ///< Of the skid marks.
  float FrontWheelAngle = 15.f;  ///< How far the wheel's ray slants, which lengthens it.
  float RearWheelAngle = 0.f;
  float rearWheelLimitSuppension = 0.2f;  ///< How high the rear wheel may rise on its anchor.
};

struct BikeSuspension {
  float SpringForce = 100.f;  ///< At full compression.
  float DamperForce = 10.f;
  float groundStickFactor = 0.2f;  ///< Share of the spring given up to keep the bike down.
  float MaxCompression = 0.5f;     ///< Beyond it the body is lifted out of the ground.
};

struct BikeSettings {
  LayerBits drivableLayerMask = kAllLayers;

  // Drive and brakes.
  float maxSpeed = 80.f;
  float reverseMaxSpeed = 3.f;
  float acceleration = 10.f;
  Curve accelerationBySpeed;  ///< By share of `maxSpeed`. Left empty, the bike does not move.
  float reverseAcceleration = 5.f;
  float deceleration = 40.f;
  float handBrakeDeceleration = 10.f;
  float stoppieDecelerationForce = 5000.f;  ///< Divided by `acceleration` times `maxSpeed`.
  float rollingResistance = 1.f;
  float gravity = 9.81f;
  float jumpForce = 350.f;  ///< For one physics step.

  // Steering and grip.
  float maxTurnAngle = 20.f;
  bool useLerpTurning = false;
  float turnLerpSpeed = 5.f;  ///< Steering input a second.
  float steeringAnimationSpeed = 5.f;
  float maxLeanAngle = 40.f;
  float leaningAnimationSpeed = 5.f;
  float frictionCoefficient = 0.5f;  ///< Share of the sideways velocity that one physics step removes.
  float driftFrictionFactor = 0.5f;  ///< Scales the grip under the hand brake.
  float driftTurnFactor = 2.f;       ///< Scales the turning under the hand brake or the front brake.
  Curve lowSpeedDriftScaleFactor;    ///< Scales the turning of a leaning bike under throttle, by km/h.
  float alignRotatorSpeed_Ground = 10.f;
  float alignRotatorSpeed_Air = 5.f;

  // In the air.
  bool canSteerInAir = false;
  bool canLeanInAir = false;
  float turnSpeedInAir = 50.f;           ///< Degrees a second.
  bool canInAirAnimation = false;        ///< The wheelie and front-brake controls pitch the body.
  float inAirBodyAnimationSpeed = 30.f;  ///< Degrees a second.
  Vec3 centerPoint = kZero;              ///< What the body pitches about.

  // Tricks. The rider falls off beyond the `...Over` share of the greatest angle, and a greater
  // `...StopSpeed` lowers the bike more slowly.
  float burnoutRotationSpeed = 10.f;  ///< Degrees a second.
  float burnoutSmoothness = 1.f;      ///< How fast that turn fades in.
  float maxWheelieAngle = 60.f;
  float maxWheelieAngleOver = 0.8f;
  float wheelieAnimationSpeed = 1.f;
  Curve wheelieAnimationSpeedCurve;  ///< By wheelie time.
  float wheelieStopSpeed = 10.f;
  /// By wheelie time: shortens the lowering, and opens the throttle of a wheelie that has none.
  Curve wheelieAnimationStopSpeedCurve;
  float maxStoppieAngle = 100.f;
  float maxStoppieAngleOver = 0.8f;
  float stoppieAnimationSpeed = 1.f;
  float stoppieStopSpeed = 10.f;
  Curve stoppieAnimationStopSpeedCurve;

  // Nitro. The hard pool is the rider's own charge, the soft one comes from pick-ups. Both hold seconds
  // of burn, and run down while riding.
  ForceMode NitroForce = ForceMode::Force;
  float maxNitroBonusSpeed = 20.f;  ///< Added to the top speed; at most a fifth of it.
  Curve NitroForceCurve;            ///< By the share of the pool that is left.
  float nitroPower = 50.f;
  float nitroEnergy = 0.f;
  float maxNitroEnergy = 2.5f;
  float nitroSoftEnergy = 1.5f;
  float nitroSoftMaxEnergy = 1.5f;
  float nitroSoftPower = 2.5f;

  int maxRPM = 9000;
  int minRPM = 1000;
  int rpmToNextGear = 8000;
};

struct BikeCurves {
  /// Scales the throttle, by share of the top speed with its nitro bonus.
  Curve AccelerationCurve = Curve::Eased({{0.f, 1.f}, {0.5f, 0.8f}, {1.f, 0.5f}});
  Curve ReverseAccelerationCurve = Curve::Eased({{0.f, 1.f}, {1.f, 0.2f}});
  float maxSpeedApplySteeringCurve = 100.f;
  /// Scales the handlebar's angle, by share of `maxSpeedApplySteeringCurve`.
  Curve SteeringCurve = Curve::Eased({{0.f, 1.f}, {1.f, 0.3f}});
  /// Scales the grip, by sideways speed as a share of the top speed.
  Curve FrictionCurve = Curve::Eased({{0.f, 1.f}, {0.1f, 0.5f}, {1.f, 0.1f}});
  Curve LeanCurve = Curve::Eased({{0.f, 0.2f}, {1.f, 1.f}});
};

}  // namespace ks::bike
