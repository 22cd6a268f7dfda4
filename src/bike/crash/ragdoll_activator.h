#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/physics/collision.h"

namespace ks::bike {

class BikeController;
class BikerAnimationTargets;
class CameraController;
class ICharacterController;
class VehicleStatsComponent;

/// Decides when a bike crashes, and swaps it and its riders for a loose wreck and ragdolls until it is
/// re-enabled. An impact is an impulse divided by the bike's mass, in metres a second.
class RagdollActivator : public Component {
 public:
  Ref<BikeController> bikeController;
  Ref<CameraController> cameraController;  ///< Optional.
  TemplateRef dummyBikeTemplate;           ///< The wreck, with a body on its root.
  float impactThreshold = 10.f;
  float impactMassThreshold = 50.f;  ///< Nothing of this many kilograms or fewer crashes the bike.
  bool IgnoreBottomCollision = true;
  /// Above this speed a low hit counts too, if it is hard enough and more than the angle off the bike's up.
  float speedThreshold = 22.2f;
  float impactHighSpeedThreshold = 10.f;
  float angleHighSpeedThreshold = 45.f;
  float minRagdolVelocity = 5.f;
  float maxRagdolVelocity = 35.f;
  /// Marks the player's bike, whose thrown rider stands in for it. If set before waking, the camera follows
  /// that rider too.
  bool setRagdollCamera = false;
  bool skipRagdoll = false;  ///< Ignores every request to crash.

  Signal<> onRagdollActivated;
  Signal<> onBikeReEnabled;

  // Found on waking.
  std::vector<Ref<BikerAnimationTargets>> bikeAnimations;
  Ref<BikerAnimationTargets> main;
  Ref<BikerAnimationTargets> friendSeat;  ///< The passenger's, if there is one.

  // During a crash.
  Ref<Node> bikeRagdollInstance;
  Ref<Rigidbody> DummyBody;
  Ref<Rigidbody> mainBody;  ///< The thrown rider's hips, with `setRagdollCamera` only.
  Ref<Node> hipTransform;

  /// Crashes. During a crash it gives the player's thrown rider another push instead.
  void ActivateRagdoll(Vec3 velocity, float scaleForce);
  void CheckForceRagdollConsition(Vec3 hitVelocity, float force);
  /// Undoes a crash, where the bike was when it crashed. Nothing while riding.
  void ReEnableBike();
  void ResetBike() { ReEnableBike(); }

  bool IsRagdollActivated() const { return isRagdollActivated_; }
  /// Metres a second: of `mainBody` during a crash, else of the bike.
  float GetBodySpeed() const;
  Ref<Node> CharacterRagdollInstance() const;
  bool IsFriendActive() const;
  /// How many frames each rider's pose skips after an update.
  void SetCharacterFrameUpdate(int v);

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnCollisionEnter(const Collision& collision) override;

  void FindSeats();
  void OnHpChanged(float hp);
  bool IsCrashing(const Collision& collision) const;
  void ThrowWreck(Vec3 velocity);
  Vec3 RiderThrow(Vec3 velocity, float scaleForce) const;
  void ThrowRider(BikerAnimationTargets& seat, Vec3 velocity);
  void FilmRagdoll();
  void FilmBike();

  Ref<Rigidbody> bikeRigidbody_;
  Ref<Collider> bikeCollider_;
  Ref<ICharacterController> connector_;
  Ref<VehicleStatsComponent> statsComponent_;
  float currentHP_ = 100.f;
  Vec3 cacheForceDirection_ = kZero;
  bool isRagdollActivated_ = false;
};

}  // namespace ks::bike
