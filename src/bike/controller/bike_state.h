#pragma once

#include "engine/physics/physics.h"

namespace ks::bike {

/// What a bike is doing now. Its controller writes this, and everyone else reads it.
struct BikeState {
  // Motion, as of the start of the latest physics step.
  Vec3 bikeVelocity = kZero;
  Vec3 localBikeVelocity = kZero;  ///< In the rotator's frame.
  float speedKmh = 0.f;
  int direction = 0;       ///< -1 while rolling backwards, else 1.
  float bonusSpeed = 0.f;  ///< What the nitro adds to the top speed.

  // The ground, as of this frame. Normals point straight up in the air.
  bool bikeIsGrounded = false;  ///< Either wheel.
  bool frontWheelIsGrounded = false;
  bool rearWheelIsGrounded = false;
  Vec3 groundNormal = kZero;
  Vec3 groundNormal_front = kZero;
  Vec3 groundNormal_rear = kZero;
  RaycastHit frontWheelHit, rearWheelHit;
  Vec3 projectedBikeForward = kZero;  ///< With `projectedBikeUp`, what the rotator turns towards.
  Vec3 projectedBikeUp = kZero;
  float projectedForwardOffsetAngle = 0.f;  ///< Between the rotator and the line through both anchors.
  float compression_f = 0.f;                ///< 0 to 1.
  float compression_r = 0.f;
  float compression_Total = 0.f;

  // Brakes and steering.
  bool isApplyingBrake = false;
  bool isApplyingHandBrake = false;
  bool isApplyingFrontBrake = false;
  float CurrentSteerInput = 0.f;
  float currentLeanAngle = 0.f;  ///< Where the lean is heading; negative to the right.
  bool lowSpeedDrift = false;
  float driftTurningFactorCurrent = 0.f;

  // Tricks.
  bool isDoingWheelie = false;
  bool isDoingStoppie = false;
  bool isDoingBurnout = false;
  bool isBournoutRotating = false;
  float wheelieTime = 0.f;
  float stoppieTime = 0.f;
  /// The body's pitch, on any turn of the circle: both -20 and 340 have the nose 20 degrees up.
  float wheelAnimationAngle = 0.f;
  Vec3 initWheelAnimationLocalPoint = kZero;  ///< Where the body rests.

  // Engine and tyres.
  bool InBoost = false;
  int currentGear = 1;
  int engineRPM = 0;
  float TotalSlip_frontWheel = 0.f;
  float TotalSlip_rearWheel = 0.f;
  bool isDrifting = false;  ///< Hard braking counts too.
};

}  // namespace ks::bike
