// From loose faces to an indexed mesh.
#include <bit>
#include <string_view>

#include "content/modelling/shape.h"

namespace ks::content {
namespace {

/// A packed vertex up to its last member, without the padding after it.
std::string_view BytesOf(const engine::Vertex& vertex) {
  return {reinterpret_cast<const char*>(&vertex), offsetof(engine::Vertex, secondBoneWeight) + 1};
}

// NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, so adding a half rounds, as colours do.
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
  // An open-addressed table of the vertices so far, never more than three quarters full.
  constexpr uint32_t kFree = UINT32_MAX;
  std::vector<uint32_t> known(std::bit_ceil(faces.size() * 4), kFree);
  const size_t mask = known.size() - 1;
  for (const Face& face : faces) {
    for (const Vertex& corner : face.corners) {
      const engine::Vertex packed = Pack(corner);
      size_t slot = std::hash<std::string_view>()(BytesOf(packed)) & mask;
      while (known[slot] != kFree && BytesOf(mesh.vertices[known[slot]]) != BytesOf(packed))
        slot = (slot + 1) & mask;
      if (known[slot] == kFree) {
        known[slot] = static_cast<uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back(packed);
      }
      mesh.indices.push_back(known[slot]);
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
