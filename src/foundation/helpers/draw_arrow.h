#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace ks::foundation {

/// Arrows for developers, from `pos` to `pos + direction`. Each lasts for the frame in which it is asked for.
struct DrawArrow {
  static void ForDebug(Vec3 pos, Vec3 direction, Rgba color, float arrowHeadLength = 0.25f,
                       float arrowHeadAngle = 20.f);
  static void ForDebug(Vec3 pos, Vec3 direction, float arrowHeadLength = 0.25f, float arrowHeadAngle = 20.f) {
    ForDebug(pos, direction, kWhite, arrowHeadLength, arrowHeadAngle);
  }
  /// Only in debug mode, so the call may stay in the code.
  static void ForGizmos(Vec3 pos, Vec3 direction, Rgba color, float arrowHeadLength = 0.25f,
                        float arrowHeadAngle = 20.f);
  static void ForGizmos(Vec3 pos, Vec3 direction, float arrowHeadLength = 0.25f,
                        float arrowHeadAngle = 20.f) {
    ForGizmos(pos, direction, kWhite, arrowHeadLength, arrowHeadAngle);
  }
};

struct DrawString {
  /// A label for a scene editor. The game itself draws nothing.
  static void Text(std::string_view /*text*/, Vec3 /*worldPosition*/, Rgba /*textColor*/, Vec2 /*anchor*/,
                   float /*textSize*/) {}
};

}  // namespace ks::foundation
