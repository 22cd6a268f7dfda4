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
  /// Does not sway, and grows with the distance so that it can still be read. It fades where it comes near a
  /// widget marked to be kept clear, so that no corner of the screen half hides it.
  bool isSign = false;

  /// A sign's opacity as it was last drawn: 1 clear of the interface, 0 under it.
  float Opacity() const { return opacity_; }

  Bounds WorldBounds() const override;
  void Submit(DrawQueue& queue) const override;

 private:
  float OpacityOnScreen(const View& view, const Pose& pose) const;

  mutable float opacity_ = 1.f;
};

}  // namespace ks::content
