/*
 * Runs the life of particles: playing and stopping, ageing, emission and the choice of each one's
 * start. Each late update measures how far the emitter moved, ages the particles there are, then
 * emits what is due. `emitting_` says that new ones are still coming by themselves, and `playing_`
 * that the system needs stepping, so it outlasts `emitting_` until the last particle is gone.
 * Bursts, rates and manual calls all end in `Spawn`, which enforces the limit.
 */
#include "engine/render/particle_system.h"

#include "engine/core/time.h"

namespace ks::inline engine {
namespace {

/// An emitter that moves faster than this, in metres a second, was put somewhere else and leaves no trail.
constexpr float kTeleportSpeed = 400.f;

// Visits the systems on all nodes below `top`, but not those on `top` itself. Since it recurses,
// the actions must pass `false` for `withChildren`, or deeper systems would be reached repeatedly.
template <class Action>
void ForEachBelow(Node& top, Action action) {
  for (const auto& child : top.Children()) {
    for (const auto& component : child->Components()) {
      if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) action(*system);
    }
    ForEachBelow(*child, action);
  }
}

}  // namespace

void ParticleSystem::Play(bool withChildren) {
  if (withChildren) ForEachBelow(GetNode(), [](ParticleSystem& child) { child.Play(false); });
  if (emitting_) return;
  emitting_ = playing_ = true;
  time_ = owed_ = 0.f;
  // Forgetting the position keeps movement from before this round from counting as travel, which
  // would earn particles by distance.
  lastPosition_.reset();
}

void ParticleSystem::Stop(bool withChildren, ParticleStop how) {
  if (withChildren) ForEachBelow(GetNode(), [how](ParticleSystem& child) { child.Stop(false, how); });
  // `playing_` stays set, so that a later update can age what is left and announce the end, even
  // when the particles were cleared.
  emitting_ = false;
  if (how == ParticleStop::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::Clear(bool withChildren) {
  if (withChildren) ForEachBelow(GetNode(), [](ParticleSystem& child) { child.Clear(false); });
  particles_.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn(kZero);
  // Without this, particles emitted while stopped would never age or die.
  playing_ = playing_ || count > 0;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (main.playOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  particles_.clear();
  emitting_ = playing_ = false;
  emitterVelocity_ = kZero;
}

void ParticleSystem::OnLateUpdate() {
  const float seconds = main.useRealTime ? Time::RealDelta() : Time::Delta();
  if (!playing_ || seconds <= 0.f) return;

  const Vec3 position = GetNode().Position();
  Vec3 travel = position - lastPosition_.value_or(position);
  // At a step of 0.02 s the limit is 8 m; a longer jump earns no particles by distance and passes
  // on no velocity.
  if (Length(travel) > kTeleportSpeed * seconds) travel = kZero;
  lastPosition_ = position;
  emitterVelocity_ = travel / seconds;

  // Ageing comes first, so new particles keep their full lifetime and starting place for the step
  // they are born in.
  Age(seconds);
  if (emitting_) EmitDue(seconds, travel);
  if (emitting_ || !particles_.empty()) return;
  // Cleared before the signal, so that a handler may call `Play` without having it undone here.
  playing_ = false;
  onStopped();
}

void ParticleSystem::Age(float seconds) {
  // Dividing keeps the factor above 0 however long the step: drag 1 over 0.5 s keeps two thirds of
  // the speed.
  const float kept = 1.f / (1.f + main.drag * seconds);
  for (Particle& particle : particles_) {
    particle.remainingLifetime -= seconds;
    particle.velocity = (particle.velocity + main.acceleration * seconds) * kept;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.remainingLifetime <= 0.f; });
}

void ParticleSystem::EmitDue(float seconds, Vec3 travel) {
  const float before = time_;
  time_ += seconds;
  int bursts = BurstsDue(before, time_);
  if (time_ >= main.duration) {
    emitting_ = main.loop;
    // The overshoot carries into the next round. With a duration of 1, a step from 0.9 to 1.1
    // leaves 0.1, and the bursts from 0 up to 0.1 are added.
    time_ = main.duration > 0.f ? std::fmod(time_, main.duration) : 0.f;
    if (main.loop) bursts += BurstsDue(0.f, time_);
  }
  if (!emission.enabled) return;

  Emit(bursts);
  // Fractions carry over: 50 a second over 0.03 s earns 1.5, so one is born and 0.5 waits for the
  // next step.
  owed_ += emission.rateOverTime * seconds + emission.rateOverDistance * Length(travel);
  const int count = FloorToInt(owed_);
  owed_ -= static_cast<float>(count);
  // Spread along the way the emitter came, or a fast one would leave clumps.
  for (int i = count - 1; i >= 0; --i) Spawn(travel * (-static_cast<float>(i) / static_cast<float>(count)));
}

// The end is excluded, so a burst that falls on the border between two steps fires in the later
// one alone.
int ParticleSystem::BurstsDue(float from, float to) const {
  int count = 0;
  for (const Burst& burst : emission.bursts) count += burst.time >= from && burst.time < to ? burst.count : 0;
  return count;
}

std::pair<Vec3, Vec3> ParticleSystem::PickStart() {
  const float around = random_.Range(0.f, 360.f);
  const Vec3 outwards(CosDeg(around), SinDeg(around), 0.f);
  // The square root spreads starts evenly over a disc: half the radius holds a quarter of the
  // area, and a draw of 0.25 gives 0.5 when `hollow` is 0. A cone uses the same share for its
  // angle, so particles from the middle fly straight and those at the rim lean furthest.
  const float share = Lerp(shape.hollow, 1.f, std::sqrt(random_.Value()));
  switch (shape.kind) {
    case EmitterKind::Cone:
      return {outwards * (shape.radius * share),
              outwards * SinDeg(shape.angle * share) + kForward * CosDeg(shape.angle * share)};
    case EmitterKind::Circle: return {outwards * (shape.radius * share), outwards};
    case EmitterKind::Sphere: {
      const Vec3 direction = random_.OnUnitSphere();
      return {direction * (shape.radius * share), direction};
    }
    case EmitterKind::Box: break;
  }
  return {(Vec3{random_.Value(), random_.Value(), random_.Value()} - 0.5f) * shape.size, kForward};
}

void ParticleSystem::Spawn(Vec3 offset) {
  if (std::ssize(particles_) >= main.maxParticles) return;
  particles_.reserve(main.maxParticles);
  const auto [place, direction] = PickStart();
  const float lifetime = Pick(main.startLifetime);
  Particle particle{
      .position = place,
      .velocity = direction * Pick(main.startSpeed),
      .remainingLifetime = lifetime,
      .startLifetime = lifetime,
      .size = Pick(main.startSize),
      .rotation = Pick(main.startRotation),
      .spin = Pick(main.spin),
      .color = main.palette.empty() ? main.startColor : main.startColor * random_.Pick(main.palette)};
  // Local particles stay in the emitter's space and follow it, so neither `offset` nor inherited
  // velocity applies to them.
  if (main.space == SimulationSpace::World) {
    particle.position = GetNode().TransformPoint(place) + offset;
    particle.velocity =
        GetNode().TransformDirection(particle.velocity) + emitterVelocity_ * main.inheritVelocity;
  }
  particles_.push_back(particle);
}

}  // namespace ks::inline engine
