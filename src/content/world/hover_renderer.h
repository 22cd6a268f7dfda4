#pragma once

#include "engine/render/mesh_renderer.h"

namespace ks::content {

/// A mesh that bobs and turns as it is drawn. Its node stands still, so hundreds cost nothing while unseen.
class HoverRenderer final : public MeshRenderer {
 public:
  using MeshRenderer::MeshRenderer;

  float bob = 0.12f;   ///< Metres up and down.
  float spin = 150.f;  ///< Degrees a second.
  /// Faces the camera in place of spinning, and grows with the distance so that it can still be read.
  bool isSign = false;

  Bounds WorldBounds() const override;
  void Submit(DrawQueue& queue) const override;
};

}  // namespace ks::content
