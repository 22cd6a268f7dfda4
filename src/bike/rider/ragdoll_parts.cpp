/*
 * Gives a ragdoll's parts their impact sounds, spaced out in time, and caps the speed of its
 * bodies on physics steps.
 */
#include "bike/rider/ragdoll_parts.h"

#include "device/audio/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"

namespace ks::bike {

void RagdollSFX::PlayRandom() {
  if (clips.empty() || !audioSource) return;
  audioSource->PlayOneShot(Random().Pick(clips), volume * device::SoundManager::Volume());
}

void RagdollSFX::OnStart() {
  constexpr float kHearingDistance = 20.f;  // Metres.
  if (audioSource) return;
  audioSource = GetNode().Add<AudioSource>();
  audioSource->maxDistance = kHearingDistance;
}

void RagdollSFX::OnCollisionEnter(const Collision&) {
  // lastTime_ starts at 0, so hits are also silent while the clock reads timeSpace or less.
  if (Time::Elapsed() - lastTime_ <= timeSpace) return;
  PlayRandom();
  lastTime_ = Time::Elapsed();
}

void RagdollPoseConfigs::OnFixedUpdate() {
  for (const Ref<Rigidbody>& body : poseTranforms) {
    const Vec3 velocity = body->Velocity();
    // Scaling the unit vector keeps the direction: with a limit of 53, a body at 106 is halved.
    if (Length(velocity) > maxVelocity) body->SetVelocity(Normalized(velocity) * maxVelocity);
  }
}

}  // namespace ks::bike
