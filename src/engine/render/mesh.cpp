/*
 * Fills meshes and keeps bounds, triangle count and sub-mesh ranges in step with the geometry.
 * `Set` and `FromParts` replace everything and end in `Measure`, whereas `SetVertices` widens the
 * bounds itself; both ways mark the mesh as changed. Once `Uploaded` has freed a draw-only mesh,
 * its geometry can be neither read nor set.
 */
#include "engine/render/mesh.h"

#include <stdexcept>

#include "engine/core/assert.h"

namespace ks::inline engine {

MeshPtr Mesh::Create(const MeshData& data) {
  auto mesh = std::make_shared<Mesh>();
  mesh->Set(data);
  return mesh;
}

MeshPtr Mesh::FromParts(std::span<const MeshData> parts) {
  auto mesh = std::make_shared<Mesh>();
  size_t vertices = 0, indices = 0;
  for (const MeshData& part : parts) {
    vertices += part.vertices.size();
    indices += part.indices.size();
  }
  mesh->data_.vertices.reserve(vertices);
  mesh->data_.indices.reserve(indices);
  for (const MeshData& part : parts) {
    // Taken before the part is appended, so the range starts at the index count so far: parts of 6
    // and 12 indices give {0, 6} and {6, 12}.
    mesh->subMeshes_.push_back(
        {static_cast<uint32_t>(mesh->data_.indices.size()), static_cast<uint32_t>(part.indices.size())});
    mesh->data_.Append(part);
  }
  mesh->Measure();
  return mesh;
}

const MeshData& Mesh::Data() const {
  if (dataFreed_) throw std::logic_error("The geometry of a mesh was freed once it was drawn");
  return data_;
}

void Mesh::Uploaded() const {
  if (!drawOnly_) return;
  data_ = {};
  dataFreed_ = true;
}

void Mesh::Set(const MeshData& data) {
  KS_ASSERT(!dataFreed_);
  data_ = data;
  subMeshes_.assign(1, {0, static_cast<uint32_t>(data_.indices.size())});
  Measure();
}

void Mesh::SetVertices(size_t first, std::span<const Vertex> vertices) {
  KS_ASSERT(!dataFreed_ && first + vertices.size() <= data_.vertices.size());
  for (const Vertex& vertex : vertices) {
    data_.vertices[first++] = vertex;
    bounds_.Include(vertex.position);
  }
  MarkChanged();
}

void Mesh::Measure() {
  bounds_ = data_.ComputeBounds();
  triangles_ = data_.TriangleCount();
  MarkChanged();
}

}  // namespace ks::inline engine
