/*
 * Listens to the bike's collision event and turns each impulse into damage, a possible crash and a
 * push on the other body. It needs a connecter on its node or above, with bikeController already
 * set when it wakes.
 */
#include "bike/connector/arcade_bike_damage_system.h"

#include "bike/connector/arcade_bike_control_connecter.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"

namespace ks::bike {
namespace {

constexpr float kHarmlessDamage = 0.1f;
constexpr float kKnockDownSpeedFactor = 3.f;

}  // namespace

void ArcadeBikeDamageSystem::OnWake() {
  connecter_ = GetNode().GetInParents<ArcadeBikeControlConnecter>();
  connecter_->bikeController->bikeEvents.BikeCollisionEnter.Add(this,
                                                                &ArcadeBikeDamageSystem::OnBikeCollision);
}

void ArcadeBikeDamageSystem::OnStart() {
  if (useAutodamageToActiveRagdoll) damageToActiveRagdoll = 5.f;
}

void ArcadeBikeDamageSystem::OnBikeCollision(const Collision& collision) {
  // Harmless touches restart this window too, so one long scrape is not charged for every contact.
  if (Time::Elapsed() - lastHitTime_ < MinTimeBetweenCollisions) return;
  lastHitTime_ = Time::Elapsed();

  const float damage = Length(collision.impulse) / damagePerHP;
  if (damage > kHarmlessDamage) {
    connecter_->TakeDamage(damage, false);
    // An impulse of 6000 at 1000 per point is 6 damage: past the threshold of 5, it throws the
    // rider only during a wheelie or jump.
    if (damage >= damageToActiveRagdoll && !connecter_->bikeController->frontWheelIsGrounded)
      connecter_->DoCrash(1.f);
  }
  // Scenery without a rigidbody can be neither knocked down nor pushed.
  if (!collision.body) return;

  const Vec3 velocity = connecter_->MRigidbody().Velocity();
  const Node& other = collision.body->GetNode();
  if (connecter_->VehicleStats().isPlayer && connecter_->VehicleStats().isActiveBooster) {
    if (const auto rival = other.Get<ArcadeBikeControlConnecter>())
      rival->DoCrash(velocity * kKnockDownSpeedFactor);
  }
  if (HasLayer(layerMask, other.GetLayer()))
    collision.body->AddForce(velocity * extraForce, ForceMode::Impulse);
}

}  // namespace ks::bike
