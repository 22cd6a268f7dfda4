#pragma once

#include "engine/core/spline.h"
#include "engine/engine.h"

namespace ks::bike {

/// The line that a race follows, and the width of the road round it.
class AIPath : public Component {
 public:
  struct Waypoint {
    int index = 0;
    Vec3 position;
    Vec3 direction;
    Vec3 normal;
    float distance = 0.f;  ///< Along the path.
    float size = 0.f;      ///< Half the width; 0 except in `waypoints`.

    Vec3 Right() const { return Cross(Normalized(normal), Normalized(direction)); }
    Vec3 RightPosition() const { return position + Right() * size; }
    Vec3 LeftPosition() const { return position - Right() * size; }
  };

  Spline spline;  ///< In this node's space.
  float pathLength = 0.f;
  std::vector<Waypoint> waypoints;
  float waypointDistance = 40.f;
  float size = 0.f;  ///< Half the road's width.

  /// Samples the waypoints. The floor above, which knows checkpoints, adds to it.
  virtual void Init() { CalculateWayPoint(); }
  void CalculateWayPoint();
  void UpdateLength() { pathLength = spline.Length(); }
  void UpdateSize();

  const Waypoint& LastPoint() const;
  /// A positive offset lies to the left.
  Waypoint GetPoint(float distance, float pointOffsetX) const;
  Waypoint GetClosetPoint(Vec3 position) const;

 private:
  Waypoint InWorld(const Spline::Point& point, float distance) const;
};

}  // namespace ks::bike
