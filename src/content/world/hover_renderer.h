#pragma once

#include "engine/render/mesh_renderer.h"

namespace ks::content {

/// A mesh that faces the camera, bobbing and swaying as it is drawn. Its node stands still, so hundreds cost
/// nothing while unseen.
class HoverRenderer final : public MeshRenderer {
 public:
  using MeshRenderer::MeshRenderer;

  float bob = 0.12f;  ///< Metres up and down.
  float sway = 42.f;  ///< Degrees to either side. A full spin would show a coin edge-on half of the time.
  /// Does not sway, and grows with the distance so that it can still be read.
  bool isSign = false;

  Bounds WorldBounds() const override;
  void Submit(DrawQueue& queue) const override;
};

}  // namespace ks::content
