#pragma once

#include "engine/render/mesh_renderer.h"

namespace ks::inline engine {

/// Many fixed copies of one mesh without a node each: trees, lamps, bollards. Each copy is culled, cut off at
/// `drawDistance` and switched to `farMesh` by itself.
class InstancedRenderer : public MeshRenderer {
 public:
  using MeshRenderer::MeshRenderer;

  /// Adds a copy, placed in world space. The tint multiplies the materials' colours.
  void Add(const Pose& toWorld, Rgba tint = {1, 1, 1, 1});
  int Count() const { return static_cast<int>(copies_.size()); }

  Bounds WorldBounds() const override { return bounds_; }
  void Submit(DrawQueue& queue) const override;
  bool FadesAsAWhole() const override { return false; }

 private:
  struct Sphere {
    Vec3 centre;
    float radius;
  };
  struct Copy {
    Mat4 toWorld;
    Rgba tint;
    Bounds bounds;  ///< In world space.
  };

  std::vector<Sphere> spheres_;  ///< Apart from the copies, so that culling runs through little memory.
  std::vector<Copy> copies_;
  Bounds bounds_;
};

}  // namespace ks::inline engine
