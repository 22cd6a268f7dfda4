// From loose faces to an indexed mesh.
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "content/modelling/shape.h"

namespace ks::content {
namespace {

/// A packed vertex up to its last member, without the padding after it.
using VertexBytes = std::array<char, offsetof(engine::Vertex, secondBoneWeight) + 1>;

struct HashOfBytes {
  size_t operator()(const VertexBytes& bytes) const {
    return std::hash<std::string_view>()({bytes.data(), bytes.size()});
  }
};

uint8_t Byte(float share) { return static_cast<uint8_t>(Clamp01(share) * 255.f + 0.5f); }

engine::Vertex Pack(const Shape::Vertex& vertex) {
  // Rounding lets the corners of faces that are flat but for the last bit be welded.
  constexpr float kNormalSteps = 1024.f;
  return {.position = vertex.position,
          .normal = glm::round(vertex.normal * kNormalSteps) / kNormalSteps + 0.f,
          .uv = vertex.uv,
          .color = vertex.color,
          .gloss = Byte(vertex.finish.gloss),
          .metal = Byte(vertex.finish.metal),
          .glow = Byte(vertex.finish.glow),
          .tint = Byte(vertex.finish.tint),
          .bones = {static_cast<uint8_t>(vertex.bone), static_cast<uint8_t>(vertex.secondBone)},
          .secondBoneWeight = Byte(vertex.secondWeight)};
}

}  // namespace

MeshData Shape::Build() const {
  MeshData mesh;
  mesh.indices.reserve(faces.size() * 3);
  std::unordered_map<VertexBytes, uint32_t, HashOfBytes> known(faces.size() * 2);
  for (const Face& face : faces) {
    for (const Vertex& corner : face.corners) {
      const engine::Vertex packed = Pack(corner);
      VertexBytes bytes;
      std::memcpy(bytes.data(), &packed, bytes.size());
      const auto [entry, isNew] = known.emplace(bytes, static_cast<uint32_t>(mesh.vertices.size()));
      if (isNew) mesh.vertices.push_back(packed);
      mesh.indices.push_back(entry->second);
    }
  }
  return mesh;
}

MeshPtr Shape::BuildMesh() const {
  int highestSlot = 0;
  for (const Face& face : faces) highestSlot = std::max(highestSlot, face.slot);
  if (highestSlot == 0) return Mesh::Create(Build());
  std::vector<MeshData> parts;
  for (int slot = 0; slot <= highestSlot; ++slot) parts.push_back(Only(slot).Build());
  return Mesh::FromParts(parts);
}

}  // namespace ks::content
