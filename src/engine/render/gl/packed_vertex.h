#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/mesh_data.h"

namespace ks::inline engine {
namespace gl {

/// A vertex as the graphics card holds it: a `Vertex` with its normal in 10 bits a component, which lights
/// the same and makes the vertex 36 bytes in place of 44. Positions and UVs stay floats, as tiled surfaces
/// repeat their UVs far past 1.
struct PackedVertex {
  Vec3 position;
  uint32_t normal = 0;  ///< See PackNormal.
  Vec2 uv;
  Rgba8 color;
  uint8_t gloss = 255;
  uint8_t metal = 255;
  uint8_t glow = 255;
  uint8_t tint = 255;
  std::array<uint8_t, 2> bones{};
  uint8_t secondBoneWeight = 0;  ///< Read with the bones, as their third byte.
};
static_assert(offsetof(PackedVertex, secondBoneWeight) == offsetof(PackedVertex, bones) + 2);
static_assert(sizeof(PackedVertex) == 36);

/// The direction of `normal`, whatever its length, as the signed, normalised `GL_INT_2_10_10_10_REV` takes
/// it: x in the lowest ten bits, then y and z, each 511 times the component. None stays none.
uint32_t PackNormal(Vec3 normal);

PackedVertex Pack(const Vertex& vertex);

}  // namespace gl
}  // namespace ks::inline engine
