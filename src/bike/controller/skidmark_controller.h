#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"

namespace ks::bike {

/// Draws the first quads of its mesh. Until a ring of marks has come round, the rest of it is empty.
class SkidmarkRenderer final : public MeshRenderer {
 public:
  uint32_t quadsInUse = 0;

  void Submit(DrawQueue& queue) const override;
};

/// One bike's skid marks: a mesh of quads in world space, filled from a ring so that new marks overwrite
/// the oldest.
class SkidmarkController : public Component {
 public:
  static constexpr int kNoMark = -1;

  MaterialPtr SkidmarkMaterial;
  float SkidmarkWidth = 0.5f;
  int MaxSkidMarks = 2048;  ///< Read on starting.

  /// Continues the strip that ends at `lastIndex`, and gives what to pass as that next time.
  int AddSkidMark(Vec3 pos, Vec3 normal, float opacity, int lastIndex);
  int AddSkidMark(Vec3 pos, Vec3 normal, Rgba8 colour, int lastIndex);

 private:
  struct SkidMarkSection {
    Vec3 Pos, Normal;
    Vec3 Posl, Posr;
    Rgba8 Colour;
    int LastIndex = 0;  ///< The section that this one continues; kNoMark when it begins a strip.
  };

  void OnWake() override;
  void OnStart() override;

  void UpdateSkidmarksMesh();

  std::vector<SkidMarkSection> skidmarks_;
  int markIndex_ = 0;
  Ref<SkidmarkRenderer> renderer_;
  MeshPtr mesh_;
};

}  // namespace ks::bike
