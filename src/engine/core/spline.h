#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace ks::inline engine {

/// A smooth curve through points, read by the fraction of its length. Knots may be spaced unevenly: it
/// neither loops nor overshoots, and knots in line give a straight stretch.
class Spline {
 public:
  struct Knot {
    Knot(Vec3 knotPosition, Vec3 knotUp = kUp) : position(knotPosition), up(knotUp) {}
    Vec3 position;
    Vec3 up;
  };
  struct Point {
    Vec3 position = kZero;
    Vec3 tangent = kForward;  ///< Of unit length.
    Vec3 up = kUp;            ///< Of unit length, square to the tangent.
    float fraction = 0.f;
  };

  Spline() = default;
  explicit Spline(std::span<const Knot> knots, bool closed = false);
  explicit Spline(std::span<const Vec3> positions, bool closed = false);

  /// With fewer than two distinct knots. Every point of such a spline is the default one.
  bool IsEmpty() const { return samples_.empty(); }
  float Length() const { return length_; }
  /// `fraction` is clamped to [0, 1].
  Point Evaluate(float fraction) const;
  Point Nearest(Vec3 position) const;

 private:
  /// A ball around a run of samples, by which a search skips the run.
  struct Run {
    Vec3 center;
    float radius;
  };

  std::vector<Point> samples_;  ///< Evenly spaced along the curve.
  std::vector<Run> runs_;
  float length_ = 0.f;
};

}  // namespace ks::inline engine
