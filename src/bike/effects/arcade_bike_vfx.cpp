/*
 * Turns what happens to a bike into particle effects. Repairs, health, gear changes and collisions
 * arrive as signals from the connector and its bike, while boost and speed are read every frame.
 * Without a connector above it, the component does nothing.
 */
#include "bike/effects/arcade_bike_vfx.h"

#include "bike/connector/arcade_bike_control_connecter.h"
#include "bike/controller/hyper_speed_look_at.h"
#include "engine/physics/collision.h"

namespace ks::bike {

void ArcadeBikeVFX::OnWake() {
  connecter_ = GetNode().GetInParents<ArcadeBikeControlConnecter>();
  if (!connecter_) return;
  connecter_->OnRepaired.Add(this, [this](ICharacterController&) {
    if (HealingFX) HealingFX->Play();
  });
}

void ArcadeBikeVFX::OnStart() {
  if (!connecter_) return;
  connecter_->VehicleStats().OnHpChanged.Add(this, [this](float, float percent) { Smoke(percent); });
  BikeEvents& events = connecter_->bikeController->bikeEvents;
  events.OnGearChange.Add(this, [this] {
    for (const Ref<ParticleSystem>& backfire : BackFireParticles) backfire->Play();
  });
  events.BikeCollisionEnter.Add(this, &ArcadeBikeVFX::ThrowSparks);
  events.BikeCollisionStay.Add(this, &ArcadeBikeVFX::ThrowSparks);
  // The signal tells only of changes, so the smoke for the health at the start is set here.
  Smoke(connecter_->VehicleStats().HpPercent());
}

void ArcadeBikeVFX::OnUpdate() {
  if (!connecter_) return;
  const VehicleStatsComponent& stats = connecter_->VehicleStats();
  // Stores the new state and compares it with the old one, so the flames are started or stopped
  // once per change and not every frame.
  if (std::exchange(lastInBoost_, stats.isActiveBooster) != stats.isActiveBooster) {
    for (const Ref<ParticleSystem>& flame : BoostParticles) lastInBoost_ ? flame->Play() : flame->Stop();
  }
  if (!stats.isCrash && speedFx) speedFx->SetSpeed(stats.speed);
}

void ArcadeBikeVFX::ThrowSparks(const Collision& collision) {
  constexpr float kLeastKmh = 10.f;
  if (connecter_->bikeController->speedKmh < kLeastKmh || collision.contacts.empty()) return;

  // Just the speed into the surface counts: scraping along a wall at 20 m/s while closing at 3
  // gives 3.
  const float strength = std::abs(Dot(collision.relativeVelocity, collision.contacts.front().normal));
  // The upper bound is excluded, so of two entries for 0 to 5 and 5 to 10, a strength of 5 picks
  // the second. No match, or no node, means the default sparks.
  const auto match = std::ranges::find_if(CollisionParticlesList, [&](const CollissionParticles& entry) {
    return collision.node && HasLayer(entry.CollisionLayer, collision.node->GetLayer()) &&
           entry.MinMagnitudeCollision <= strength && strength < entry.MaxMagnitudeCollision;
  });
  ParticleSystem& sparks =
      match != CollisionParticlesList.end() ? *match->Particles : *DefaultCollisionParticles;
  for (const ContactPoint& contact : collision.contacts) {
    sparks.GetNode().SetPosition(contact.point);
    sparks.Play();
  }
}

}  // namespace ks::bike
