#pragma once

#include "engine/core/signal.h"

namespace ks::bike {

/// How a person or a computer rider works a bike. Each value reads back as it was written; the rider's
/// state at that moment decides whether it reaches the bike. Steering runs from -1 to 1, the rest from 0.
class IVehicleInputListenner {
 public:
  virtual ~IVehicleInputListenner() = default;

  Signal<bool> headLightInputTrigger;  ///< Toggles the lights; the flag says whether the brake lights follow.
  Signal<> turnLightInputTrigger;
  Signal<> NOSTrigger;
  Signal<> ResetBike;
  Signal<> JumpTrigger;
  Signal<> RagdollTrigger;
  Signal<bool> headLightStateChanged;

  bool InstanceReady() const { return instanceReady_; }
  /// Whether the latest `NOSTrigger` lit the nitro.
  bool TookNitroPress() const { return tookNitroPress_; }

  float RawHorizontalInput() const { return rawHorizontalInput_; }
  float HorizontalInput() const { return horizontalInput_; }
  float ForwardInput() const { return forwardInput_; }
  float BackInput() const { return backInput_; }
  float FrontBrakeInput() const { return frontBrakeInput_; }
  float HandBrakeInput() const { return handBrakeInput_; }
  float WheelieInput() const { return wheelieInput_; }

  virtual void SetRawHorizontalInput(float value) = 0;
  virtual void SetHorizontalInput(float value) = 0;
  virtual void SetForwardInput(float value) = 0;
  virtual void SetBackInput(float value) = 0;
  virtual void SetFrontBrakeInput(float value) = 0;
  virtual void SetHandBrakeInput(float value) = 0;
  virtual void SetWheelieInput(float value) = 0;

 protected:
  bool instanceReady_ = false;
  bool tookNitroPress_ = false;
  float rawHorizontalInput_ = 0.f;
  float horizontalInput_ = 0.f;
  float forwardInput_ = 0.f;
  float backInput_ = 0.f;
  float frontBrakeInput_ = 0.f;
  float handBrakeInput_ = 0.f;
  float wheelieInput_ = 0.f;
};

}  // namespace ks::bike
