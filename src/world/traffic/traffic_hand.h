#pragma once

#include "world/traffic/traffic_lights.h"

// A traffic hand is 0 for driving on the right, 1 for the left, and 2 for the left with the other set of
// lights.
namespace ks::world {

/// Three sets of scenery, of which the one for the traffic hand shows.
class TFShiftHand : public Component {
 public:
  Ref<Node> rightHandObjects;
  Ref<Node> leftHandObjects;
  Ref<Node> leftHandObjectsJapan;  ///< Optional.

  void rightHand(int active);
};

/// The same for a junction's lights. The traffic system switches these.
class TFShiftHand2 : public Component {
 public:
  Ref<TrafficLightCycle> rightHandObjects;
  Ref<TrafficLightCycle> leftHandObjects;
  Ref<TrafficLightCycle> leftHandObjectsJapan;  ///< Optional.

  void RightHand(int active);
};

}  // namespace ks::world
