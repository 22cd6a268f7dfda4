#pragma once

#include "engine/render/mesh_renderer.h"

namespace ks::content {

/// A beacon's ring of light, which fades away as the eye comes near its wall, and stays away while the eye is
/// inside it: seen from within, the see-through wall and floor would wash the whole view in its colour.
class GlowRenderer final : public MeshRenderer {
 public:
  using MeshRenderer::MeshRenderer;

  float radius = 0.f;     ///< Of the wall, in metres about the node's up axis.
  float wallTop = 0.f;    ///< Metres above the node.
  float clearGap = 0.5f;  ///< Metres outside the wall where it is still gone.
  float fadeGap = 3.f;    ///< Metres outside the wall where it is whole again.

  /// How much of it shows from there: 0 inside or against the wall, 1 from further off.
  float ShareSeenFrom(Vec3 eye) const;
  /// Metres by which a point stands outside the drum that the wall bounds; 0 or less within it.
  float Outside(Vec3 point) const;
  void Submit(DrawQueue& queue) const override;
};

}  // namespace ks::content
