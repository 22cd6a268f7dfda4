#pragma once

#include <vector>

#include "engine/engine.h"

namespace ks::content {

/// The way that a careful rider takes through a course, clear of its hazards. The driver rides
/// it.
class RidingLine : public Component {
 public:
  struct Point {
    Vec3 position;
    float kmh;
  };

  std::vector<Point> points;
};

}  // namespace ks::content
