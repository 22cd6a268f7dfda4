// Putting the bike somewhere, and back on the road.
#include "bike/connector/arcade_bike_control_connecter.h"
#include "bike/crash/ragdoll_activator.h"
#include "engine/nav/navigation.h"
#include "engine/physics/rigidbody.h"

namespace ks::bike {
namespace {

constexpr float kTimeBetweenResets = 3.f;
constexpr float kDropHeight = 1.f;
constexpr float kTeleportTime = 0.3f;
constexpr float kRestingSpeed = 0.5f;  ///< Metres a second.
constexpr float kRestingTime = 1.5f;

}  // namespace

void ArcadeBikeControlConnecter::FreeBody() {
  if (!bikeController->InCrash()) MRigidbody().SetKinematic(false);
}

void ArcadeBikeControlConnecter::HaltBody() {
  MRigidbody().SetAngularVelocity(kZero);
  MRigidbody().SetVelocity(kZero);
}

void ArcadeBikeControlConnecter::PlaceBody(Vec3 position) {
  MRigidbody().SetPosition(position);
  MRigidbody().SetRotation(kIdentity);
}

void ArcadeBikeControlConnecter::SetPosition(Vec3 position, Rotation rotation) {
  Stop(true);
  PlaceBody(position);
  bikeController->bikeReferences.Rotator->SetRotation(rotation);
}

void ArcadeBikeControlConnecter::ReEnable() {
  HaltBody();
  ragdollActivator->ReEnableBike();
  vehicleStats->isCrash = false;
  autoResetTimeLeft_ = 0.f;
}

void ArcadeBikeControlConnecter::ResetToPosition(Vec3 position, Rotation rotate) {
  PlaceBody(position + kUp * kDropHeight);
  bikeController->bikeReferences.Rotator->SetRotation(rotate);
  ReEnable();
}

std::optional<Pose> ArcadeBikeControlConnecter::GetResetPointFromNavmesh(Ref<Node> body) {
  if (!body) return std::nullopt;
  for (const float reach : {2.f, 10'000.f}) {
    if (const std::optional<Vec3> point = Navigation::Nearest(body->Position(), reach))
      return Pose{*point, LookRotation(body->Forward())};
  }
  return std::nullopt;
}

// Asked for by the player, a wreck with no health left stays where it lies until it is repaired. Put back on
// the road, it would only throw its rider off again at once, from the seat and a metre over the road, into
// the air. A forced reset is never refused.
void ArcadeBikeControlConnecter::DoReset(bool isForce) {
  if (!isForce && bikeController->InCrash() && vehicleStats->Hp() <= 0.f) return;
  if (!isForce && Time::RealElapsed() - lastReset_ < kTimeBetweenResets) return;
  lastReset_ = Time::RealElapsed();

  if (isForce || resetBikeMode == ResetBikeMode::ResetBaseonNav) {
    if (const std::optional<Pose> road = GetResetPointFromNavmesh(bikeController->bikeReferences.Rotator)) {
      ResetToPosition(road->position, road->rotation);
    } else {
      DoTeleport();
    }
  }
  if (resetBikeMode == ResetBikeMode::ResetAtSafePoint) {
    ResetToPosition(safePoint_.position, safePoint_.rotation);
  } else {
    ReEnable();
  }
}

void ArcadeBikeControlConnecter::UpdateAutoReset(float deltaTime) {
  const float clock = autoResetTimeLeft_;
  const bool resting = bikeController->MainCharacterRagdollSpeed() < kRestingSpeed;
  if (resting && speedConditionStartTime_ == 0.f) speedConditionStartTime_ = clock;
  if ((resting || clock > maxTimeAutoReset) && clock - speedConditionStartTime_ > kRestingTime) {
    autoResetTimeLeft_ = speedConditionStartTime_ = 0.f;
    DoReset(false);
    OnAutoReset(*this);
    return;
  }
  autoResetTimeLeft_ = clock + deltaTime;
}

void ArcadeBikeControlConnecter::DoTeleport() {
  if (isTeleporting_) return;
  HaltBody();
  MRigidbody().SetKinematic(true);
  PlaceBody(safePoint_.position);
  bikeController->bikeReferences.Rotator->SetLocalRotation(safePoint_.rotation);
  isTeleporting_ = true;
  if (bikeController->InCrash() && vehicleStats->Hp() > 0.f) ReEnable();

  if (GetNode().IsActive()) {
    StartRoutine(IETeleport());
  } else {
    EndTeleport();
  }
}

Routine ArcadeBikeControlConnecter::IETeleport() {
  co_await Seconds(kTeleportTime);
  // With no health this throws the rider off again at once, which brings the wreck to the new place.
  if (vehicleStats->Hp() <= 0.f) ReEnable();
  EndTeleport();
}

// Going inactive stops the routine, as when a lift's level is removed under the bike. Left unfinished, the
// teleport would hold the bike still and refuse every later one.
void ArcadeBikeControlConnecter::OnDisable() {
  if (isTeleporting_ && !GetNode().IsActive()) EndTeleport();
}

void ArcadeBikeControlConnecter::EndTeleport() {
  FreeBody();
  isTeleporting_ = false;
}

}  // namespace ks::bike
