#pragma once

#include <functional>
#include <span>

#include "content/riders/outfit.h"
#include "engine/core/mesh_data.h"

namespace ks::content {

/// One cross-section of a body part that stands upright.
struct BodyRing {
  float y = 0.f;
  float halfWidth = 0.f;
  float halfDepth = 0.f;
  float z = 0.f;
};

/// Where, going down a part, one bone hands the skin over to the next.
struct Handover {
  HumanBone next = HumanBone::Hips;
  float top = 0.f;
  float bottom = 0.f;
};

/// How a part is bound and finished.
struct SkinStyle {
  Patch patch;
  float gloss = 0.f;
  HumanBone bone = HumanBone::Hips;  ///< At its top.
  std::vector<Handover> handovers;   ///< From the top down.
  bool paired = false;               ///< Also mirrored onto the left side.
};

/// A far mesh has about a quarter of the triangles.
enum class Detail { Near, Far };

/// Collects smooth, textured, skinned surfaces drawn on the standing skeleton.
class SkinBuilder {
 public:
  struct Sample {
    Vec3 position;
    Vec2 share;  ///< Of the patch.
  };
  /// Takes (across, down), each from 0 to 1 as seen from outside.
  using Surface = std::function<Sample(Vec2)>;

  explicit SkinBuilder(Detail detail) : detail_(detail) {}

  void AddSurface(const SkinStyle& style, Vec2i cells, const Surface& surface);
  /// A smooth sleeve through `rings`, from the top down. A limb, at `x` > 0, shows the middle of its patch
  /// to the side; anything else, to the back.
  void AddSleeve(const SkinStyle& style, float x, std::span<const BodyRing> rings, Vec2i cells,
                 float squareness = 2.f);
  void AddLump(const Lump& lump);

  /// The mesh, with its knees and elbows bent as the skeleton is bound.
  MeshData Finish();

 private:
  Detail detail_;
  MeshData mesh_;
};

}  // namespace ks::content
