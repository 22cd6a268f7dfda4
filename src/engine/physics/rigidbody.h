#pragma once

#include <memory>
#include <optional>

#include "engine/physics/physics_component.h"

namespace ks::inline engine {

namespace sim {
struct Body;
}

enum class ForceMode {
  Force,           ///< Newtons, for one step.
  Acceleration,    ///< Metres a second squared, for one step, whatever the mass.
  Impulse,         ///< Newton seconds.
  VelocityChange,  ///< Metres a second, whatever the mass.
};

/// A choice among the world's axes.
struct Axes {
  bool x = false;
  bool y = false;
  bool z = false;
};
inline constexpr Axes kAllAxes{true, true, true};

/// Moves its node by physics, with the colliders on and below it. It never tunnels, at any speed; it sleeps
/// when it has come to rest, and any push wakes it.
///
/// Writing the node's pose teleports the body. Under a parent that moves, it is carried along.
class Rigidbody final : public PhysicsComponent {
 public:
  explicit Rigidbody(float kilograms = 1.f);
  ~Rigidbody() override;

  float mass;
  float drag = 0.f;  ///< Share of the velocity lost in a second.
  float angularDrag = 0.05f;
  float maxAngularSpeed = 7.f;  ///< Radians a second.
  Axes freezePosition;
  Axes freezeRotation;
  /// Between steps the node shows a blend of the last two. For whatever the camera follows or passes.
  bool interpolate = false;

  /// A kinematic body pushes others but only moves as it is told to. Switching it on stops the body.
  bool IsKinematic() const;
  void SetKinematic(bool kinematic);
  bool UsesGravity() const;
  void SetUseGravity(bool useGravity);
  /// While off, bodies, rays and triggers pass through its solid colliders. Its own triggers go on working.
  bool DetectsCollisions() const;
  void SetDetectCollisions(bool detect);

  void SetCenterOfMass(Vec3 local);
  /// Works the centre of mass and the inertia out from the colliders again, as a new body does.
  void ResetCenterOfMass();

  /// The simulated pose, which an interpolated node trails by up to a step.
  Vec3 Position();
  Rotation GetRotation();
  /// Teleports: the node follows at once, and nothing on the way is touched.
  void SetPosition(Vec3 position);
  void SetRotation(Rotation rotation);
  /// A kinematic body travels there in the next step and pushes what is in its way. Any other is put there,
  /// without a break in its interpolation.
  void MovePosition(Vec3 position);

  /// Writing a velocity does nothing to a kinematic body.
  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  /// Radians a second, about the world's axes.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);
  Vec3 PointVelocity(Vec3 worldPoint);

  // Each of these acts in the next step only.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  /// Along the body's own axes.
  void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  /// Away from `center`, at the body's nearest point, fading to nothing at `radius` (never, when that is 0).
  void AddExplosionForce(float force, Vec3 center, float radius, ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;

 private:
  friend class PhysicsSystem;
  friend class Collider;
  friend class Joint;
  friend class WheelCollider;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
  void OnParentChanged() override;
  void CatchUp() override;

  void Wake();
  /// The simulated body, up to date with the scene and with the fields above.
  sim::Body& Current();
  void CopySettings();
  /// Puts the simulated body somewhere, at once and without a blend.
  void Place(const Pose& pose);
  void MoveTo(const Pose& pose);
  void FollowNode();
  Pose SimulatedPose() const;
  void FindCarrier();
  /// Moves along with a kinematic body above it that is about to move. False when there is none.
  bool RideCarrier();
  /// Writes the node's pose, `blend` of the way through the last step.
  void Show(float blend);
  void ShowPose(const Pose& pose);

  std::unique_ptr<sim::Body> body_;
  bool placed_ = false;
  Pose beforeStep_;
  Pose shown_;  ///< The node's pose as we left it, to tell what others did to it since.
  Pose shownLocal_;
  Ref<Rigidbody> carrier_;  ///< The nearest body above this one.
  int depth_ = 0;           ///< How many bodies there are above this one.
};

}  // namespace ks::inline engine
