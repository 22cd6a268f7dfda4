#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "bike/character/damage_taken.h"
#include "engine/engine.h"

namespace ks::inline engine {
class AudioClip;
class AudioSource;
class Rigidbody;
}  // namespace ks::inline engine

namespace ks::bike {

class ICharacterController;

/// Plays a thud when its part of a ragdoll hits something, and tells whose ragdoll that is.
class RagdollSFX : public Component, public IDamageTaken {
 public:
  Ref<ICharacterController> owner;
  std::vector<std::shared_ptr<AudioClip>> clips;
  Ref<AudioSource> audioSource;  ///< Added on start when unset.
  float timeSpace = 1.f;         ///< Least seconds of game time between two sounds.
  float volume = 1.f;

  void PlayRandom();
  /// Explosions pass over a thrown rider.
  void TakeDamge(int, Vec3, float) override {}

 private:
  void OnStart() override;
  void OnCollisionEnter(const Collision&) override;

  float lastTime_ = 0.f;
};

/// On the root of a ragdoll: keeps its bodies below a speed that the joints can hold.
class RagdollPoseConfigs : public Component {
 public:
  std::vector<Ref<Rigidbody>> poseTranforms;
  Ref<RagdollSFX> ragdollSFXHip;
  float maxVelocity = 53.f;  ///< Metres a second.

  void SetHipTag(std::string_view tag) { ragdollSFXHip->GetNode().SetTag(tag); }

 private:
  void OnFixedUpdate() override;
};

/// Names the sixteen bodies of a ragdoll.
class RagdollReference : public Component {
 public:
  Ref<Rigidbody> hips;
  Ref<Rigidbody> leftUpperLeg, leftLowerLeg, leftFoot;
  Ref<Rigidbody> rightUpperLeg, rightLowerLeg, rightFoot;
  Ref<Rigidbody> spine, chest;
  Ref<Rigidbody> leftUpperArm, leftLowerArm, leftHand;
  Ref<Rigidbody> rightUpperArm, rightLowerArm, rightHand;
  Ref<Rigidbody> head;
};

}  // namespace ks::bike
