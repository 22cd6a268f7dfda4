#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/draw_queue.h"

namespace ks::inline engine {

/// A picture round `centre`, reaching `right` and `up` from it.
inline std::array<SpriteVertex, 4> SpriteQuad(Vec3 centre, Vec3 right, Vec3 up, const Box2& uv, Rgba8 color,
                                              bool additive) {
  const float glow = additive ? 1.f : 0.f;
  return {{{centre - right - up, {uv.min.x, uv.max.y}, color, glow},
           {centre - right + up, uv.min, color, glow},
           {centre + right + up, {uv.max.x, uv.min.y}, color, glow},
           {centre + right - up, uv.max, color, glow}}};
}

}  // namespace ks::inline engine
