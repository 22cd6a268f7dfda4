#pragma once

#include "engine/scene/component.h"

namespace ks::bike {

/// The controls as the bike's controller reads them. Steering runs from -1 (left) to 1, the rest from 0 to 1.
class ArcadeBikeInputConnect : public Component {
 public:
  float rawHorizontal = 0.f;  ///< Steering before it is smoothed.
  float Horizontal = 0.f;
  float HandBrake = 0.f;
  float FrontBrake = 0.f;
  float Acceleration = 0.f;
  float BrakeReverse = 0.f;
  float wheelie = 0.f;
  bool Boost = false;
};

}  // namespace ks::bike
