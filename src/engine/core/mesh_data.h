#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace ks::inline engine {

struct Vertex {
  Vec3 position;
  Vec3 normal = kUp;
  Vec2 uv;  ///< (0, 0) is the first pixel of an image, at its top left.
  Rgba8 color;
  /// The finish at this vertex, so that one draw can hold rubber, chrome and lamps. Each scales the
  /// material's property of the same name; 255 is all of it.
  uint8_t gloss = 255;
  uint8_t metal = 255;
  uint8_t glow = 255;
  uint8_t tint = 255;  ///< How much of the material's colour applies.
  /// Skinning: two bones, and how much of the vertex follows the second.
  std::array<uint8_t, 2> bones{};
  uint8_t secondBoneWeight = 0;
};

/// Triangles in main memory: what the modelling kit makes, and the renderer, physics and navigation take.
/// A front face runs clockwise, so that Cross(b - a, c - a) points out of it.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  Bounds ComputeBounds() const;
  /// Adds a moved copy of `other`. A mirroring pose keeps the faces outward.
  void Append(const MeshData& other, const Pose& pose = {});
};

}  // namespace ks::inline engine
