#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/internal/geometry.h"

namespace ks::inline engine {
class Collider;
class Joint;
class Rigidbody;
class WheelCollider;
}  // namespace ks::inline engine

namespace ks::inline engine::sim {

inline constexpr float kLeastMass = 1e-4f;

struct Body;
struct Wheel;

/// One collider in the simulation. Pairs are formed between these, never between whole bodies, so each has
/// its own layer and surface and may move on its body freely.
struct Proxy {
  Collider* owner = nullptr;
  uint32_t id = 0;  ///< Rises in order of arrival; everything is ordered by it.
  std::shared_ptr<const Shape> shape;
  Body* body = nullptr;                            ///< None for scenery.
  btTransform mount = btTransform::getIdentity();  ///< On the body, or in the world for scenery.
  int layer = 0;
  bool isTrigger = false;
  float friction = 0.f;
  float bounce = 0.f;

  btTransform pose = btTransform::getIdentity();
  Aabb bounds;  ///< During a step, of its whole way.
  btDbvtNode* leaf = nullptr;
  bool remounted = false;  ///< Since the last step.

  Placed Geometry() const { return {*shape, pose}; }
  /// Brings `pose` and `bounds` up to date with the body.
  void Follow();
  bool IsDynamic() const;
  bool IsAwake() const;
  /// Whether it stops bodies and rays.
  bool IsSolid() const;
};

struct Link {
  Joint* owner = nullptr;
  Body* a = nullptr;
  Body* b = nullptr;  ///< None for the world.
  btTransform onA = btTransform::getIdentity();
  btTransform onB = btTransform::getIdentity();
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;

  /// The constraint, with its frames measured from where the centres of mass are now.
  btTypedConstraint* ForSolver();
  bool JoinsDynamicBodies() const;
};

struct Body {
  Body();

  Rigidbody* owner = nullptr;
  btRigidBody rigid;  ///< Its transform sits at the centre of mass.
  std::vector<Proxy*> proxies;
  std::vector<Link*> links;
  std::vector<Wheel*> wheels;

  bool kinematic = false;
  bool useGravity = true;
  bool solid = true;
  float mass = 1.f;
  float drag = 0.f;
  float angularDrag = 0.f;
  float maxAngularSpeed = 0.f;
  std::optional<btVector3> chosenCentre;  ///< None: worked out from the colliders.
  btVector3 centre{0, 0, 0};              ///< Of mass, in the body's frame.
  btVector3 unitInertia{1, 1, 1};
  bool massIsStale = true;

  /// What the next step adds to a velocity: a rate for all of its length, and a kick.
  struct Push {
    btVector3 rate{0, 0, 0};
    btVector3 kick{0, 0, 0};
  };
  Push linearPush;
  Push angularPush;
  std::optional<btTransform> target;  ///< Where a kinematic body goes in the next step.
  bool reachedTarget = false;         ///< In the last step.

  bool awake = false;
  float restTime = 0.f;
  // Valid during a step, while awake.
  btVector3 travel{0, 0, 0};  ///< Planned until the body has moved, then what it really covered.
  btVector3 startCentre{0, 0, 0};
  float advance = 0.f;  ///< Share of the step covered before the contacts are solved.
  bool inContact = false;
  Body* island = nullptr;

  btTransform Pose() const;
  void SetPose(const btTransform& pose);
  void Shift(const btVector3& offset);
  btVector3 VelocityAt(const btVector3& point) const;
  bool IsLinkedTo(const Body* other) const;

  /// Hands the mass, and the inertia of the present colliders, to the solver.
  void UpdateMass();
  /// Turns gravity, pushes and drag into velocity, or a kinematic body's target.
  void Accelerate(float dt);
  /// Moves by the solved velocity through what is left of the step.
  void Integrate(float dt);
  bool IsAlmostStill() const;
  void Halt();
};

inline bool Proxy::IsDynamic() const { return body && !body->kinematic; }
inline bool Proxy::IsAwake() const { return body && body->awake; }
inline bool Proxy::IsSolid() const { return !isTrigger && (!body || body->solid); }

}  // namespace ks::inline engine::sim
