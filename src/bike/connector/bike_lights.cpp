/*
 * Keeps an on/off state for each lamp group and switches the nodes only when that state changes,
 * announcing changes of the front lights through the connecter.
 */
#include "bike/connector/bike_lights.h"

namespace ks::bike {

void BikeLights::Init(IVehicleInputListenner& connecter) {
  connecter_ = connecter;
  frontState_ = backState_ = brakeState_ = false;
  // Switched directly, because the setters would skip lamps that are lit in the scene while their
  // state already reads off.
  for (const Lamps* lamps : {&FrontLights, &BackLights, &brakeLight}) SetLight(*lamps, false);
  connecter.headLightInputTrigger.Add(this, &BikeLights::LightTrigger);
  connecter.headLightStateChanged(false);
}

void BikeLights::LightTrigger(bool containBrakeLightValue) {
  SetFrontState(!frontState_);
  SetBackState(!backState_);
  // The brake lights copy the new front state rather than toggling, so they cannot fall out of
  // step with it.
  if (containBrakeLightValue) SetBrakeState(frontState_);
}

void BikeLights::SetFrontState(bool on) {
  if (std::exchange(frontState_, on) == on) return;
  SetLight(FrontLights, on);
  if (connecter_) connecter_->headLightStateChanged(on);
}

void BikeLights::SetBackState(bool on) {
  if (std::exchange(backState_, on) != on) SetLight(BackLights, on);
}

void BikeLights::SetBrakeState(bool on) {
  if (std::exchange(brakeState_, on) != on) SetLight(brakeLight, on);
}

void BikeLights::SetLight(const Lamps& list, bool state) {
  for (const Ref<Node>& lamp : list) lamp->SetActive(state);
}

}  // namespace ks::bike
