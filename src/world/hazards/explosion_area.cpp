/*
 * Sets off a delayed blast and passes it on to other explosive areas. DoExplosion fires the signal
 * at once and starts a routine that waits, collects the colliders in reach, strikes them one by
 * one in slow motion and then brings time back to full speed. The time scale is global, so blasts
 * that overlap all write to it.
 */
#include "world/hazards/explosion_area.h"

#include "bike/effects/vfx_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"

namespace ks::world {

namespace {

constexpr float kBlastTimeScale = 0.25f;
constexpr size_t kMaxVictims = 20;

// Sets the scale again after each victim, since another area's routine may be raising it
// meanwhile.
Wait SlowFrame() {
  Time::SetScale(kBlastTimeScale);
  return EndOfFrame();
}

}  // namespace

void ExplosionArea::OnStart() {
  isExplosion_ = false;
  if (useRustyEffect) meshRenderer = GetNode().Get<Renderer>();
}

void ExplosionArea::OnCollisionEnter(const Collision& collision) {
  if (collision.collider->GetNode().Get<bike::IDamageTaken>() || collision.node->Get<bike::IDamageTaken>())
    DoExplosion();
}

void ExplosionArea::DoExplosion() {
  // The flag is set before anything else happens, so two areas within each other's reach cannot
  // set each other off endlessly.
  if (std::exchange(isExplosion_, true)) return;
  OnExplosion();
  StartRoutine(IEExplosion());
  if (useRustyEffect) SetRusty();
}

void ExplosionArea::SetRusty() {
  if (!meshRenderer) return;
  for (int slot = 0; slot < std::ssize(meshRenderer->materials); ++slot) {
    if (meshRenderer->SharedMaterial(slot)->HasProperty(colorRustyName))
      meshRenderer->OwnMaterial(slot)->SetFloat(colorRustyName, 1.f);
  }
}

Routine ExplosionArea::IEExplosion() {
  co_await Seconds(delayExplosion);
  Time::SetScale(kBlastTimeScale);
  bike::VFXManager::Explosion(GetNode().Position());

  std::vector<Ref<Collider>> victims = Physics::OverlapSphere(GetNode().Position() + offset, radius, layer);
  if (victims.size() > kMaxVictims) victims.resize(kMaxVictims);
  for (const Ref<Collider>& victim : victims) {
    if (victim && victim->AttachedBody()) {
      Strike(*victim, *victim->AttachedBody());
      co_await SlowFrame();
    }
    // Tested again, since the victim may have been destroyed during the frame waited above. This
    // also reaches areas without a body, which Strike never sees; one already set off by Strike
    // ignores the second call.
    if (victim && victim->GetNode().Get<ExplosionArea>()) {
      victim->GetNode().Get<ExplosionArea>()->DoExplosion();
      co_await SlowFrame();
    }
  }

  while (Time::Scale() < 1.f) {
    Time::SetScale(Time::Scale() + Time::Delta());
    co_await EndOfFrame();
  }
  // The last step can overshoot, say from 0.98 to 1.03, so the scale is set to exactly 1.
  Time::SetScale(1.f);
}

void ExplosionArea::Strike(Collider& victim, Rigidbody& body) const {
  const Vec3 centre = GetNode().Position();
  body.AddExplosionForce(force, centre, radius);
  if (const auto target = body.GetNode().Get<bike::IDamageTaken>())
    target->TakeDamge(damage, victim.ClosestPoint(centre), force);
}

}  // namespace ks::world
