#pragma once

#include "engine/physics/internal/body.h"
#include "engine/physics/wheel_settings.h"

namespace ks::inline engine::sim {

class World;

/// A wheel is a ray: a spring along it and a tyre where it ends.
struct Wheel {
  WheelCollider* owner = nullptr;
  Body* body = nullptr;
  btTransform mount = btTransform::getIdentity();  ///< The hub at rest, on the body.
  int layer = 0;
  WheelSettings settings;
  float motorTorque = 0.f;
  float brakeTorque = 0.f;
  float steer = 0.f;  ///< Radians.

  bool grounded = false;
  float lift = 0.f;      ///< Of the hub above its rest, in metres.
  float spin = 0.f;      ///< Radians turned.
  float spinRate = 0.f;  ///< Radians a second.

  /// One direction in which the tyre holds on to the ground during a step.
  struct Hold {
    btVector3 direction{0, 0, 0};
    float mass = 0.f;
    float impulse = 0.f;
  };
  Hold along;
  Hold across;
  btVector3 arm{0, 0, 0};  ///< From the centre of mass to where the tyre pushes.
  btVector3 groundVelocity{0, 0, 0};
  float load = 0.f;  ///< The spring's impulse in this step.
};

/// Finds the ground under a body's wheels and lets their springs push. Comes before the body accelerates.
void SuspendWheels(Body& body, const World& world, float dt);
/// Motor, brakes and grip. Comes after, so that a braked car holds on a slope.
void GripWheels(Body& body, float dt);

}  // namespace ks::inline engine::sim
