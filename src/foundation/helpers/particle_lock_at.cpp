/*
 * Plays a burst from a start point and, late in every frame, pulls the particles that are near
 * their end towards the target. Pull and expiry are both worked out from a particle's remaining
 * lifetime, so the start lifetime kept here has to match the one set on the system.
 */
#include "foundation/helpers/particle_lock_at.h"

#include "foundation/helpers/transform_extend.h"

namespace ks::foundation {
namespace {

constexpr float kArrivalTime = 0.1f;  ///< A particle with no more than this to live counts as there.

}  // namespace

void ParticleLockAt::OnEnable() {
  if (!particle) particle = GetNode().Get<ParticleSystem>();
  // Turns a range of lifetimes into its maximum, so that one number holds for all new particles.
  SetStartLifetime(particle->main.startLifetime.max);
}

void ParticleLockAt::SetStartLifetime(float seconds) {
  startLifetime_ = seconds;
  if (particle) particle->main.startLifetime = seconds;
}

void ParticleLockAt::Emit(Ref<Node> start, Ref<Node> end, std::vector<Burst> bursts, bool lookAtTarget) {
  Node& emitter = GetNode();
  if (lookAtTarget && end) emitter.LookAt(end->Position());
  // Takes x and y from `start` but keeps the emitter's own depth.
  emitter.SetPosition(start ? Vec3(Vec2(start->Position()), emitter.Position().z) : kZero);
  target = end;
  if (!bursts.empty()) particle->emission.bursts = std::move(bursts);
  particle->Play();
}

void ParticleLockAt::OnLateUpdate() {
  if (!target || particle->IsStopped()) return;
  const Vec3 targetPosition = target->Position();
  TransformExtend::SetLocalZ(GetNode(), targetPosition.z);

  const int alive = particle->ParticleCount();
  // By index, and counted afresh: a handler may emit or clear.
  for (int i = 0; i < std::min(alive, particle->ParticleCount()); ++i) {
    Particle& flying = particle->Particles()[i];
    if (flying.remainingLifetime < lockAtTime * startLifetime_) Home(flying, targetPosition);
    if (flying.remainingLifetime > kArrivalTime) continue;
    flying.remainingLifetime = 0.f;
    // `alive` was counted before the loop, so particles that expire in the same frame all report
    // the same number.
    OnEmitDone(alive);
    if (i == 0) OnTarget(0);
  }
}

void ParticleLockAt::Home(Particle& flying, Vec3 targetPosition) const {
  // With a `lockAtTime` of 1, a particle with 0.25 seconds left gets a pull of 0.75.
  const float pull = (lockAtTime - flying.remainingLifetime) / lockAtTime;
  flying.position = Lerp(flying.position, Vec3(Vec2(targetPosition), posZ), pull);
  if (isRotation) {
    const Vec3 way = targetPosition - GetNode().Position() - flying.position;
    flying.rotation =
        Lerp(flying.rotation, Atan2Deg(-way.y, way.x) + deltaAngle, pull * Time::Delta() * drift);
  }
  // Ending the life here lets the caller's check, which comes right after, report the arrival in
  // the same frame.
  if (Distance(flying.position, targetPosition) <= distanceToKill) flying.remainingLifetime = 0.f;
}

}  // namespace ks::foundation
