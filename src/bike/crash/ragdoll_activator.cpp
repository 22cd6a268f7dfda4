/*
 * Swaps a crashing bike for a loose wreck and thrown riders, and puts it back afterwards.
 * Collisions, outside blows and health falling to zero all end in `ActivateRagdoll`, which throws
 * the copies, then hides and freezes the real bike. `isRagdollActivated_` decides whether such a
 * call starts a crash or only pushes the rider again, until `ReEnableBike` clears it. Both ends of
 * a crash are announced by a signal, and the camera methods run from those when the bike is the
 * player's.
 */
#include "bike/crash/ragdoll_activator.h"

#include "bike/camera/camera_controller.h"
#include "bike/character/character_controller.h"
#include "bike/controller/bike_controller.h"
#include "bike/effects/wreck_effects.h"
#include "bike/rider/biker_animation_controller.h"
#include "bike/rider/ragdoll_parts.h"
#include "engine/audio/audio_source.h"

namespace ks::bike {
namespace {

// Stands in for the mass of whatever has no body of its own, which puts it far above the default
// `impactMassThreshold`.
constexpr float kSceneryMass = 10000.f;
constexpr float kRepeatPush = 8.f;  // Metres a second.

constexpr float kWreckBalanceSpread = 0.2f;  // Off centre, so that the wreck falls over.
constexpr float kWreckBalanceHeight = 0.5f;
constexpr float kWheelieWreckShare = 0.1f;

constexpr float kAimedThrowSpeed = 10.f;  // Any slower, and the rider just goes over the bars.
constexpr float kThrowLift = 0.65f;

}  // namespace

void RagdollActivator::OnWake() {
  bikeRigidbody_ = GetNode().Get<Rigidbody>();
  FindSeats();
  connector_ = bikeController->GetNode().Get<ICharacterController>();
  if (connector_) {
    statsComponent_ = connector_->VehicleStats();
    statsComponent_->OnHpChanged.Add(this, [this](float hp, float) { OnHpChanged(hp); });
  }
  if (setRagdollCamera) {
    onRagdollActivated.Add(this, &RagdollActivator::FilmRagdoll);
    onBikeReEnabled.Add(this, &RagdollActivator::FilmBike);
  }
}

void RagdollActivator::FindSeats() {
  bikeAnimations = GetNode().GetAllInChildren<BikerAnimationTargets>(Search::IncludeInactive);
  for (const Ref<BikerAnimationTargets>& seat : bikeAnimations) {
    // The first seat of each kind takes the role, and a role that is already filled is kept.
    // Further seats stay in `bikeAnimations`, so their riders are thrown as well.
    if (Ref<BikerAnimationTargets>& role = seat->isFriend ? friendSeat : main; !role) role = seat;
  }
}

// Until this has run, `OnCollisionEnter` finds no collider and lets collisions pass.
void RagdollActivator::OnStart() { bikeCollider_ = bikeController->bikeReferences.collider; }

void RagdollActivator::OnDestroy() {
  // The wreck has no parent, so it would outlast the bike.
  if (bikeRagdollInstance) bikeRagdollInstance->Destroy();
}

void RagdollActivator::OnHpChanged(float hp) {
  // Stored before the crash starts, because `ThrowWreck` reads it to decide how worn the wreck
  // looks.
  currentHP_ = hp;
  if (hp <= 0.f && !isRagdollActivated_)
    ActivateRagdoll(bikeController->bikeReferences.BikeRb->Velocity(), 1.f);
}

void RagdollActivator::OnCollisionEnter(const Collision& collision) {
  if (!isRagdollActivated_ && bikeCollider_ && IsCrashing(collision))
    ActivateRagdoll(-collision.relativeVelocity, 1.f);
}

// There are two ways to crash. With the defaults, an impact of 12 at 25 m/s and 60 degrees off the
// bike's up crashes it wherever it lands. The same impact at 15 m/s gets to the last test, and
// counts only if it is not below the middle of the collider or `IgnoreBottomCollision` is off.
bool RagdollActivator::IsCrashing(const Collision& collision) const {
  if ((collision.body ? collision.body->mass : kSceneryMass) <= impactMassThreshold) return false;
  const ContactPoint& contact = collision.contacts.front();
  // An impulse of 3000 on a bike of 200 kg is an impact of 15.
  const float impact = Length(collision.impulse) / bikeRigidbody_->mass;
  if (Length(bikeController->localBikeVelocity) > speedThreshold && impact >= impactHighSpeedThreshold &&
      Angle(bikeController->projectedBikeUp, contact.normal) > angleHighSpeedThreshold)
    return true;

  // Heights are compared in the leaning frame, so that "below" still means towards the wheels when
  // the bike lies over in a bend.
  const Node& lean = *bikeController->bikeReferences.LeanTransform;
  const bool isBelow = lean.InverseTransformPoint(contact.point).y <
                       lean.InverseTransformPoint(bikeCollider_->WorldBounds().Center()).y;
  return impact >= impactThreshold && !(isBelow && IgnoreBottomCollision);
}

// For blows that come without a collision. There is no contact point, so neither speed nor the
// place of the hit matters, just the force for the bike's mass.
void RagdollActivator::CheckForceRagdollConsition(Vec3 hitVelocity, float force) {
  if (force / bikeRigidbody_->mass > impactThreshold) ActivateRagdoll(hitVelocity, 1.f);
}

void RagdollActivator::ActivateRagdoll(Vec3 velocity, float scaleForce) {
  if (skipRagdoll) return;
  if (isRagdollActivated_) {
    // The new velocity is not used. The push goes along the first throw's level direction and
    // equally upwards: for a level throw, about 5.7 m/s each way.
    if (mainBody)
      mainBody->AddForce(Normalized(Flat(cacheForceDirection_) + kUp) * kRepeatPush,
                         ForceMode::VelocityChange);
    return;
  }

  // Set before anything is thrown, so that a call arriving meanwhile cannot start a second crash.
  isRagdollActivated_ = true;
  bikeController->SetInCrash(true);
  bikeController->PlayCrashSound();
  // The throws read the bike's lean and spin, so hiding and freezing it come after them.
  ThrowWreck(velocity * scaleForce);
  const Vec3 riderVelocity = RiderThrow(velocity, scaleForce);
  for (const Ref<BikerAnimationTargets>& seat : bikeAnimations) ThrowRider(*seat, riderVelocity);
  bikeController->bikeReferences.Rotator->SetActive(false);
  bikeController->bikeReferences.BikeRb->SetKinematic(true);
  // Comes last, since `FilmRagdoll` needs both the wreck and the rider's ragdoll to exist.
  onRagdollActivated();
}

void RagdollActivator::ThrowWreck(Vec3 velocity) {
  const Node& lean = *bikeController->bikeReferences.LeanTransform;
  Node& wreck = Instantiate(dummyBikeTemplate, {.position = lean.Position(), .rotation = lean.GetRotation()});
  bikeRagdollInstance = wreck;
  DummyBody = wreck.Get<Rigidbody>();
  DummyBody->SetCenterOfMass(
      {Random().Range(-kWreckBalanceSpread, kWreckBalanceSpread), kWreckBalanceHeight, 0.f});
  // With 25 of 100 health left the wreck is told 0.25. A maximum of zero counts as no health,
  // which avoids a division by zero.
  if (const Ref<BikeDummyVFX> wear = wreck.GetInChildren<BikeDummyVFX>())
    wear->SetHP(statsComponent_->maxHP == 0.f ? 0.f : currentHP_ / statsComponent_->maxHP);

  // Kept for the pushes that later hits give the rider.
  cacheForceDirection_ = Normalized(velocity);
  // With the defaults 2 m/s becomes 5 and 50 becomes 35. The wheelie share is taken after the
  // clamp, so it can go below the minimum: 20 becomes 2.
  float speed = Clamp(Length(velocity), minRagdolVelocity, maxRagdolVelocity);
  if (bikeController->isDoingWheelie) speed *= kWheelieWreckShare;
  // The bodies under the wreck's node all get the same motion, so that its parts set out together.
  for (const Ref<Rigidbody>& body : wreck.GetAllInChildren<Rigidbody>()) {
    body->SetVelocity(cacheForceDirection_ * speed);
    body->SetAngularVelocity(bikeRigidbody_->AngularVelocity());
  }
}

// At 20 m/s straight ahead on an upright bike the heading is 1 forward and 0.65 up, which gives
// about 16.8 m/s forward and 10.9 up. At 3 m/s the rider goes equally up and forward, at the
// default minimum of 5. The choice goes by the speed before `scaleForce`, and the slow case also
// keeps a zero velocity from being divided by its length.
Vec3 RagdollActivator::RiderThrow(Vec3 velocity, float scaleForce) const {
  const Node& lean = *bikeController->bikeReferences.LeanTransform;
  const float speed = Length(velocity);
  const Vec3 heading =
      speed > kAimedThrowSpeed ? velocity / speed + lean.Up() * kThrowLift : lean.Up() + lean.Forward();
  return Normalized(heading) * Clamp(speed * scaleForce, minRagdolVelocity, maxRagdolVelocity);
}

void RagdollActivator::ThrowRider(BikerAnimationTargets& seat, Vec3 velocity) {
  // A reference into the seat, so a rider found here is remembered there, where `IsFriendActive`
  // looks too.
  Ref<BikerAnimationController>& rider = seat.currentAnimController;
  if (!rider) rider = seat.GetNode().GetInChildren<BikerAnimationController>();
  // An empty seat or a hidden rider throws nothing.
  if (!rider || !rider->GetNode().IsActive()) return;
  const Node& lean = *bikeController->bikeReferences.LeanTransform;
  seat.ActiveRagdoll(lean.Position(), lean.GetRotation(), velocity, bikeRigidbody_->AngularVelocity());
  if (!seat.characterRagdollInstance || !setRagdollCamera || seat.isFriend) return;

  RagdollPoseConfigs& ragdoll = *seat.characterRagdollInstance->Get<RagdollPoseConfigs>();
  // The hips take on the bike's tag and connector, by which the rider stands in for the bike.
  ragdoll.SetHipTag(GetNode().Tag());
  ragdoll.ragdollSFXHip->owner = connector_;
  // From here on `GetBodySpeed` measures the rider, and further hits push this body.
  mainBody = ragdoll.ragdollSFXHip->GetNode().Get<Rigidbody>();
}

void RagdollActivator::ReEnableBike() {
  if (!isRagdollActivated_ || !bikeController) return;
  if (bikeRagdollInstance) bikeRagdollInstance->Destroy();
  for (const Ref<BikerAnimationTargets>& seat : bikeAnimations) seat->DestroyRagdollInstance();

  BikeController& bike = *bikeController;
  const BikeReferences& nodes = bike.bikeReferences;
  // A crash in the middle of a wheelie would otherwise leave the bike tilted.
  nodes.WheelieTransform->SetLocalRotation(kIdentity);
  nodes.WheelieTransform->SetLocalPosition(bike.initWheelAnimationLocalPoint);
  nodes.Rotator->SetActive(true);
  nodes.BikeRb->SetKinematic(false);
  bike.canAccelerate = true;
  bike.bikeAudio.engineSound->pitch = bike.bikeAudio.minPitch;
  nodes.LeanTransform->SetLocalRotation(kIdentity);
  // The bike starts again from rest, whatever speed it took into the crash.
  bikeRigidbody_->SetVelocity(kZero);
  bikeRigidbody_->SetAngularVelocity(kZero);

  // Cleared before the signal, so that listeners already find a bike that can be ridden, and
  // crashed again.
  isRagdollActivated_ = false;
  bike.SetInCrash(false);
  onBikeReEnabled();
}

void RagdollActivator::FilmRagdoll() {
  const Ref<Node> ragdoll = CharacterRagdollInstance();
  // Without a thrown main rider the camera stays as it was.
  if (!ragdoll) return;
  hipTransform = ragdoll->GetInChildren<HumanoidAnimator>()->Bone(HumanBone::Hips);
  if (!cameraController) return;
  cameraController->SetCameratarget(hipTransform, hipTransform, true);
  cameraController->SetCinematicTarget(bikeRagdollInstance);
}

void RagdollActivator::FilmBike() {
  if (!cameraController) return;
  cameraController->ResetCameratarget();
  cameraController->SetCinematicTarget(bikeController->bikeReferences.Rotator);
}

float RagdollActivator::GetBodySpeed() const {
  // `mainBody` is not cleared when the bike returns, so the flag has to be asked as well.
  return Length((isRagdollActivated_ && mainBody ? mainBody : bikeRigidbody_)->Velocity());
}

Ref<Node> RagdollActivator::CharacterRagdollInstance() const {
  return main ? main->characterRagdollInstance : nullptr;
}

// The seat alone is not enough: it must have a rider's controller.
bool RagdollActivator::IsFriendActive() const { return friendSeat && friendSeat->currentAnimController; }

void RagdollActivator::SetCharacterFrameUpdate(int v) {
  for (const Ref<BikerAnimationTargets>& seat : bikeAnimations) seat->SetFrameUpdate(v);
}

}  // namespace ks::bike
