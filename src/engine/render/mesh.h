#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/mesh_data.h"
#include "engine/render/gpu_asset.h"

namespace ks::inline engine {

/// A run of consecutive entries, such as the indices of one sub-mesh.
struct IndexRange {
  uint32_t first = 0;
  uint32_t count = 0;
};

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

/// Geometry for drawing, shared by any number of renderers.
class Mesh : public GpuAsset {
 public:
  static MeshPtr Create(const MeshData& data = {});
  /// One sub-mesh for each part, in order.
  static MeshPtr FromParts(std::span<const MeshData> parts);

  /// Replaces the geometry by one sub-mesh. Fit for every frame: it allocates only when the mesh grows.
  void Set(const MeshData& data);
  /// Overwrites a run of unskinned vertices, at the cost of that run alone. The bounds only grow.
  void SetVertices(size_t first, std::span<const Vertex> vertices);

  /// Throws `std::logic_error` once the geometry was freed after the upload (see `DrawOnly`).
  const MeshData& Data() const;
  const Bounds& LocalBounds() const { return bounds_; }
  std::span<const IndexRange> SubMeshes() const { return subMeshes_; }
  int TriangleCount() const { return triangles_; }

  /// Nothing but the drawing will read this geometry again: it is freed once the graphics card has its copy.
  void DrawOnly() { drawOnly_ = true; }
  /// The graphics card holds a copy now. Freeing the geometry leaves what is drawn unchanged, so it is done
  /// through a const mesh, as the drawing holds them.
  void Uploaded() const;

 private:
  void Measure();

  mutable MeshData data_;
  std::vector<IndexRange> subMeshes_;
  Bounds bounds_;
  int triangles_ = 0;
  bool drawOnly_ = false;
  mutable bool dataFreed_ = false;
};

}  // namespace ks::inline engine
