#pragma once

#include "engine/engine.h"

namespace ks::bike {

class BikeController;

/// Where a pose record puts one part of the body, relative to the parent of that part's references.
struct BikeAnimationData {
  bool skip = false;  ///< The part keeps following its usual reference.
  Vec3 position = kZero;
  Vec3 rotation = kZero;  ///< Euler angles.
};

/// A pose that overrides parts of the rider while its condition holds.
class BikeAnimationDatas : public Component {
 public:
  BikeAnimationData hip;
  BikeAnimationData spine;
  BikeAnimationData leftHand;
  BikeAnimationData rightHand;
  BikeAnimationData leftLeg;
  BikeAnimationData rightLeg;
  bool supportTwoPerson = false;  ///< Also applies with a passenger on board.

  /// Asked once in each pose update. A plain record applies only when it is forced by its index.
  virtual bool DoAnimationCondition(BikeController& /*bikeController*/) { return false; }

 protected:
  bool IsBlockedByPassenger(const BikeController& bikeController) const;
};

/// The stunt pose of a long, fast jump. It ends in time for the landing.
class OnAirAnimationData : public BikeAnimationDatas {
 public:
  float minimumSpeed = 80.f;        ///< km/h.
  float minimuForwardSpeed = 40.f;  ///< km/h.
  float minimumAirTime = 1.f;       ///< Seconds.
  float predictLandingTime = 1.f;   ///< Seconds.
  LayerBits groundLayer = 0;
  float airTime = 0.f;

  bool DoAnimationCondition(BikeController& bikeController) override;
};

/// The pose of a steep wheelie.
class WheelieAnimationData : public BikeAnimationDatas {
 public:
  float startWheelieAngle = 30.f;  ///< Degrees.

  bool DoAnimationCondition(BikeController& bikeController) override;
};

}  // namespace ks::bike
