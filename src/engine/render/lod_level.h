#pragma once

#include "engine/render/renderer.h"

namespace ks::inline engine {

/// Shows the renderers on and below its node only while the camera is within a band of distances from that
/// node: `near.Add<LodLevel>(0.f, 40.f); far.Add<LodLevel>(40.f, 300.f);`. Lower tiers shorten the distances.
/// For a single mesh with a cheaper twin, `MeshRenderer::farMesh` is less work.
class LodLevel : public Component {
 public:
  float from = 0;
  float until = kAnyDistance;

  LodLevel(float nearest, float farthest) : from(nearest), until(farthest) {}

  bool Covers(const View& view) const;

 private:
  void OnEnable() override;
};

}  // namespace ks::inline engine
