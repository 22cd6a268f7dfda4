#pragma once

#include <optional>

#include "engine/render/particle_settings.h"
#include "engine/render/renderer.h"

namespace ks::inline engine {

/// Casts a soft oval on the ground below its node: a contact shadow, or with `additive` a pool of light.
/// It fades as the node rises.
class Projector : public Renderer {
 public:
  Vec2 size{1.1f, 2.8f};  ///< Across and along the node's heading, in metres.
  Rgba color{0.02f, 0.02f, 0.06f, 0.6f};
  bool additive = false;
  ParticleSprite sprite = ParticleSprite::Glow;
  float reach = 5;  ///< The height at which it is gone.
  LayerBits groundMask = 1;
  /// Drawn only on a tier whose sharp shadows leave moving things out, where it is all the contact shadow
  /// they have: a blob under a wheel or a car.
  bool standsInForShadows = false;

  Projector() { castShadows = false; }

  Bounds WorldBounds() const override;
  void Submit(DrawQueue& queue) const override;

 private:
  void OnLateUpdate() override;

  Pose onGround_;
  float strength_ = 0;
  /// Where the node was when the ground was last looked for; nothing needs looking for until it moves.
  std::optional<Pose> lookedFrom_;
};

}  // namespace ks::inline engine
