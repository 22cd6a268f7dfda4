/*
 * Measures a mesh and joins a posed copy of one mesh to another, with normals and winding
 * corrected for the scale.
 */
#include "engine/core/mesh_data.h"

namespace ks::inline engine {

Bounds MeshData::ComputeBounds() const {
  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
  return bounds;
}

void MeshData::Append(const MeshData& other, const Pose& pose) {
  // Copied first, as the loops below would otherwise grow the vectors they are reading.
  if (&other == this) return Append(MeshData(other), pose);

  // Normals scale inversely. The cofactors do that without dividing by a scale that may be zero.
  const Vec3 scale = pose.scale;
  const bool mirrored = scale.x * scale.y * scale.z < 0.f;
  // For the scale (-1, 1, 1) the cofactors (1, -1, -1) over -3 give (-1/3, 1/3, 1/3): x flips, and
  // Normalized then sees to the length.
  const Vec3 normalScale = Vec3(scale.y * scale.z, scale.x * scale.z, scale.x * scale.y) /
                           (LengthSquared(scale) * (mirrored ? -1.f : 1.f));

  const auto first = static_cast<uint32_t>(vertices.size());
  for (Vertex vertex : other.vertices) {
    vertex.position = pose.TransformPoint(vertex.position);
    vertex.normal = pose.rotation * Normalized(vertex.normal * normalScale);
    vertices.push_back(vertex);
  }
  // An incomplete last triangle is left out. Mirroring reverses the winding, so two corners swap
  // to restore it.
  for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    indices.push_back(first + other.indices[i]);
    indices.push_back(first + other.indices[i + (mirrored ? 2 : 1)]);
    indices.push_back(first + other.indices[i + (mirrored ? 1 : 2)]);
  }
}

}  // namespace ks::inline engine
