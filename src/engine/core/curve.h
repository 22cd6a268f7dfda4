#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/vector.h"

namespace ks::inline engine {

/// A cubic Hermite curve through keys. Holds its ends; 0 when empty.
struct Curve {
  struct Key {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;  ///< Slopes, in value per unit of time.
    float outTangent = 0.f;
  };
  std::vector<Key> keys;  ///< In rising time.

  /// Straight lines through (time, value) points.
  static Curve Linear(std::initializer_list<Vec2> points);
  /// Level at every point.
  static Curve Eased(std::initializer_list<Vec2> points);
  static Curve Constant(float value) { return {{{0.f, value}}}; }

  float Evaluate(float time) const;
};

}  // namespace ks::inline engine
