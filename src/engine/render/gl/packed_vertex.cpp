/*
 * Turns a full vertex into its compact form, copying each field but the normal, which is
 * normalised and squeezed into one 32-bit word.
 */
#include "engine/render/gl/packed_vertex.h"

namespace ks::inline engine {
namespace gl {

uint32_t PackNormal(Vec3 normal) {
  const Vec3 unit = Normalized(normal);
  const auto field = [](float component, int shift) {
    // A component of -1 becomes -511, stored as 0x201. Unmasked, its upper sign bits would
    // overwrite the fields above.
    const int steps = RoundToInt(Clamp(component, -1.f, 1.f) * 511.f);
    return (static_cast<uint32_t>(steps) & 0x3ffu) << shift;  // Two's complement, cut to ten bits.
  };
  return field(unit.x, 0) | field(unit.y, 10) | field(unit.z, 20);
}

PackedVertex Pack(const Vertex& vertex) {
  return {.position = vertex.position,
          .normal = PackNormal(vertex.normal),
          .uv = vertex.uv,
          .color = vertex.color,
          .gloss = vertex.gloss,
          .metal = vertex.metal,
          .glow = vertex.glow,
          .tint = vertex.tint,
          .bones = vertex.bones,
          .secondBoneWeight = vertex.secondBoneWeight};
}

}  // namespace gl
}  // namespace ks::inline engine
