#pragma once

#include "engine/core/vector.h"

namespace ks::foundation {

struct JumpData {
  float gravity = 0.f;
  float initialVelocity = 0.f;
};

struct JumpData3D {
  Vec3 gravity;
  Vec3 initialVelocity;
};

struct MovementExtend {
  /// The jump that peaks `h` above its start and ends `p` above it after `t` seconds.
  static JumpData CalculateJumpData(float h, float p, float t) {
    const float riseTime = t / (1.f + std::sqrt((h - p) / h));
    const float gravity = -2.f * h / Square(riseTime);
    return {gravity, std::sqrt(-2.f * h * gravity)};
  }

  /// The jump from `start` to `end` that peaks `h` above `start` under the vertical gravity `g`.
  static JumpData3D CalculateJumpData(Vec3 start, Vec3 end, float h, float g, float& time) {
    const Vec3 offset = end - start;
    time = std::sqrt(-2.f * h / g) + std::sqrt(2.f * (offset.y - h) / g);
    const float climb = (g < 0.f ? 1.f : -1.f) * std::sqrt(-2.f * g * h);
    return {{0.f, g, 0.f}, {offset.x / time, climb, offset.z / time}};
  }

  /// The offset from the start, for either kind of jump.
  template <class Jump>
  static auto GetPositionAtTime(const Jump& jump, float t) {
    return jump.initialVelocity * t + 0.5f * jump.gravity * Square(t);
  }
};

/// Products taken component by component.
struct VectorExtend {
  static Vec3 Multi(Vec3 a, Vec3 b) { return a * b; }
  static Vec3 Multi(Vec3 a, float x, float y, float z) { return a * Vec3{x, y, z}; }
  static Vec2 Multi(Vec2 a, Vec2 b) { return a * b; }
};

}  // namespace ks::foundation
