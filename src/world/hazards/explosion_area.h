#pragma once

#include "bike/character/damage_taken.h"
#include "engine/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"

namespace ks::world {

/// Blows up once, when something that can be damaged runs into it or another blast reaches it. The blast
/// deals with one victim a frame, in slow motion, so leave the node active while it does.
class ExplosionArea : public Component, public bike::IDamageTaken {
 public:
  float force = 0.f;                       ///< Newtons, for one step.
  ForceMode forceMode = ForceMode::Force;  ///< Has no effect on the blast.
  float radius = 10.f;
  float delayExplosion = 0.f;  ///< Seconds of game time.
  LayerBits layer = 0;         ///< What it reaches.
  Vec3 offset = kZero;         ///< Moves the reach, not the push.
  Signal<> OnExplosion;
  int damage = 10;
  bool useRustyEffect = false;
  std::string colorRustyName{property::kRust};
  Ref<Renderer> meshRenderer;

  bool IsExplosion() const { return isExplosion_; }
  void DoExplosion();
  void TakeDamge(int /*damage*/, Vec3 /*hitPoint*/, float /*force*/) override { DoExplosion(); }
  void SetRusty();

 private:
  void OnStart() override;
  void OnDestroy() override { Time::SetScale(1.f); }
  void OnCollisionEnter(const Collision& collision) override;

  Routine IEExplosion();
  void Strike(Collider& victim, Rigidbody& body) const;

  bool isExplosion_ = false;
};

}  // namespace ks::world
