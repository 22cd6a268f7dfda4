#pragma once

#include "engine/render/renderer.h"

namespace ks::inline engine {

/// The glare of a lamp that shines along its node's +z. It fades as the lamp turns away from the eye.
class LensFlare : public Renderer {
 public:
  Rgba color;
  float size = 0.5f;  ///< Metres across.

  LensFlare(Rgba tint, float width) : color(tint), size(width) { castShadows = false; }

  Bounds WorldBounds() const override { return Bounds::Around(GetNode().Position(), Vec3(size)); }
  void Submit(DrawQueue& queue) const override;
};

}  // namespace ks::inline engine
