#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace ks::inline engine {

class ParticleSystem;

/// Draws a particle system's particles among the widgets, each as a sprite. The system must simulate in world
/// space, where a canvas unit is Canvas::kWorldUnitsPerUnit, and be marked as an overlay.
class ParticleGraphic final : public Graphic {
 public:
  Ref<ParticleSystem> system;
  SpriteRef sprite;

  void Paint(Painter& painter) override;
  float PreferredSize(int) override { return 0.f; }
};

}  // namespace ks::inline engine
