#pragma once

#include "bike/character/vehicle_input_listenner.h"
#include "engine/scene/node.h"

namespace ks::bike {

/// A bike's lamps, as nodes that are switched on and off.
class BikeLights : public Object {
 public:
  using Lamps = std::vector<Ref<Node>>;

  Lamps FrontLights;
  Lamps BackLights;
  Lamps brakeLight;

  /// Switches everything off, and answers the connector's light switch from then on.
  void Init(IVehicleInputListenner& connecter);
  void LightTrigger(bool containBrakeLightValue);

  bool FrontState() const { return frontState_; }
  bool BackState() const { return backState_; }
  bool BrakeState() const { return brakeState_; }
  void SetFrontState(bool on);
  void SetBackState(bool on);
  void SetBrakeState(bool on);

  static void SetLight(const Lamps& list, bool state);

 private:
  Ref<IVehicleInputListenner> connecter_;
  bool frontState_ = false;
  bool backState_ = false;
  bool brakeState_ = false;
};

}  // namespace ks::bike
