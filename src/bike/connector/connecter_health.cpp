// Damage, crashes and repair.
#include "bike/connector/arcade_bike_control_connecter.h"
#include "bike/crash/ragdoll_activator.h"
#include "bike/effects/vfx_manager.h"
#include "device/slow_motion.h"
#include "engine/physics/rigidbody.h"
#include "foundation/state/game_state_manager.h"

namespace ks::bike {
namespace {

// Takes health from the bike and turns its loss into a crash, a death or a repair. Hits, crashes
// and the slow drain of a damaged bike meet in TakeDamage, which alone here moves the rider's
// state to Death. Damage counts only while the rider is in one of four states and the game is in
// Play or None; outside them a hit costs nothing but can still be heard.
bool CanBeHurt(CharacterState state) {
  using foundation::GameState;
  const GameState game = foundation::GameStateManager::CurrentState();
  const bool riding = state == CharacterState::Walking || state == CharacterState::Ready ||
                      state == CharacterState::Running || state == CharacterState::Stop;
  return riding && (game == GameState::Play || game == GameState::None);
}

}  // namespace

void ArcadeBikeControlConnecter::TakeDamage(float damage, bool noSound) {
  bool died = false;
  if (CanBeHurt(state_)) {
    vehicleStats->SetHp(vehicleStats->Hp() - damage);
    died = vehicleStats->Hp() <= 0.f;
    if (died) SetState(CharacterState::Death);
  }
  // Silent damage also goes without the slow motion and the explosion, though the state has
  // already changed.
  if (noSound) return;
  if (died) {
    device::SlowMotion::StartSlowmotion([] { device::SlowMotion::StopSlowmotion(); });
    VFXManager::Explosion(bikeController->GetNode().Position());
  }
  bikeController->PlayCrashSound();
}

void ArcadeBikeControlConnecter::TakeDamge(int damage, Vec3 hitPoint, float force) {
  TakeDamage(static_cast<float>(damage), false);
  const Vec3 away = Normalized(MTransform().Position() - hitPoint);
  // The minus turns the vector back towards the hit point: a bike doing 10 metres a second into a
  // wall ahead passes on 10 metres a second forwards.
  ragdollActivator->CheckForceRagdollConsition(-Length(bikeController->localBikeVelocity) * away, force);
}

void ArcadeBikeControlConnecter::DrainHealth(float deltaTime) {
  if (vehicleStats->isCrash) return;
  if (hpDrainCD_ > 0.f) {
    hpDrainCD_ -= deltaTime;
  } else {
    TakeDamage(1.f, false);
    hpDrainCD_ = delayHPDrain;
  }
}

void ArcadeBikeControlConnecter::Repair() {
  // Health comes before the reset, because OnBikeReEnabled crashes a bike that has none.
  vehicleStats->SetHp(vehicleStats->maxHP);
  SetState(CharacterState::Running);
  bikeController->ResetBike();
  Save();
  OnRepaired(*this);
}

void ArcadeBikeControlConnecter::DoCrash(float scaleForce) {
  bikeController->bikeReferences.ragdollActivator->ActivateRagdoll(MRigidbody().Velocity(), scaleForce);
}

void ArcadeBikeControlConnecter::DoCrash(Vec3 velocity) {
  bikeController->bikeReferences.ragdollActivator->ActivateRagdoll(velocity, 1.f);
}

void ArcadeBikeControlConnecter::BrokenFrontWheel() {
  bikeController->BrokenFrontWheel();
  Log::Info("TODO broken frontWheel");
}

void ArcadeBikeControlConnecter::BrokenRearWheel() {
  bikeController->BrokenRearWheel();
  Log::Info("TODO broken RearWheel");
}

}  // namespace ks::bike
