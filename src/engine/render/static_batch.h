#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace ks::inline engine {

/// How the pieces of a batch are drawn. Pieces that differ in this are kept apart.
struct BatchOptions {
  Layer layer = 0;
  bool castShadows = true;
  float drawDistance = kAnyDistance;

  friend auto operator<=>(const BatchOptions&, const BatchOptions&) = default;
};

/// Welds scenery that never moves into one mesh for each material and square chunk of the world: few draws,
/// and still something to cull. Triangles go to the chunk that holds their middle.
class StaticBatch {
 public:
  explicit StaticBatch(float chunkSize = 160) : chunkSize_(chunkSize) {}

  void Add(const MeshData& data, const MaterialPtr& material, const Pose& toWorld = {},
           BatchOptions options = {});
  /// Takes over every enabled mesh renderer marked `isStatic` on active nodes under `root`, and disables it.
  void Absorb(Node& root);
  /// Makes the chunks, as children of `parent` that stand at the world's origin, and empties the batch.
  void Build(Node& parent);

 private:
  using ChunkKey = std::tuple<int, BatchOptions, int, int>;  ///< Material, options, column, row.

  void Add(const MeshData& data, IndexRange range, const MaterialPtr& material, const Pose& toWorld,
           BatchOptions options);

  float chunkSize_;
  std::vector<MaterialPtr> materials_;
  std::map<ChunkKey, MeshData> chunks_;
};

}  // namespace ks::inline engine
