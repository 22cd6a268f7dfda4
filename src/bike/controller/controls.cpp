// Reading the controls, from the input holder or straight from keys and buttons.
#include "bike/controller/bike_controller.h"
#include "bike/controller/press_button.h"
#include "engine/input/input.h"

namespace ks::bike {
namespace {

constexpr float kMaxWheelieThrottle = 1.25f;
constexpr float kAutoThrottleScale = 1.5f;
constexpr float kLeastAutoThrottle = 0.01f;

constexpr float kCornerBrakeKmh = 50.f;  // It sets in here, and grows by one step for as much again.
constexpr float kCornerBrakeStep = 0.15f;
constexpr float kNeutralSteering = 0.7f;

// The key and the button are equal, so either one alone gives a full 1. A button that was left out
// is skipped.
float Held(const std::string& key, const Ref<PressButton>& button) {
  return Input::IsKeyHeld(key) || (button && button->isPressed) ? 1.f : 0.f;
}

}  // namespace

float BikeController::SteeringInput() const {
  if (useInputConnect) return arcadeInputConnect->Horizontal;
  // Holding both directions cancels out to 0.
  return Held(bikeInput.SteeringRight, bikeInput.SteeringRightButton) -
         Held(bikeInput.SteeringLeft, bikeInput.SteeringLeftButton);
}

float BikeController::AccelerationInput() const {
  if (!useInputConnect) return Held(bikeInput.Accelerate, bikeInput.AccelerateButton);
  // The wheelie control also feeds the throttle. Full throttle with a wheelie input of 0.5 would
  // be 1.5, and is held to 1.25. With no throttle the curve opens it by wheelie time, and the
  // small constant is added on top.
  const float wheelie = arcadeInputConnect->wheelie;
  const float throttle = arcadeInputConnect->Acceleration;
  if (wheelie <= 0.f) return throttle;
  if (throttle > 0.f) return std::min(throttle + wheelie, kMaxWheelieThrottle);
  return bikeSettings.wheelieAnimationStopSpeedCurve.Evaluate(wheelieTime) * kAutoThrottleScale +
         kLeastAutoThrottle;
}

float BikeController::ReverseInput() const {
  if (!useInputConnect) return Held(bikeInput.Reverse, bikeInput.ReverseButton);
  // At 100 km/h the excess is 1, so full steering adds 0.3 / 0.7 * 0.15, about 0.06, and straight
  // steering takes 0.15 off. The result can therefore be negative, and callers test it for being
  // above zero. Up to 50 km/h the term is zero.
  const float excessSpeed = std::max(speedKmh - kCornerBrakeKmh, 0.f) / kCornerBrakeKmh;
  return arcadeInputConnect->BrakeReverse +
         excessSpeed * (std::abs(SteeringInput()) - kNeutralSteering) / kNeutralSteering * kCornerBrakeStep;
}

float BikeController::HandbrakeInput() const {
  return useInputConnect ? arcadeInputConnect->HandBrake
                         : Held(bikeInput.HandBrake, bikeInput.HandBrakeButton);
}

float BikeController::WheelieInput() const {
  return useInputConnect ? arcadeInputConnect->wheelie : Held(bikeInput.Wheelie, bikeInput.WheelieButton);
}

float BikeController::StoppieInput() const {
  return useInputConnect ? arcadeInputConnect->FrontBrake : Held(bikeInput.stoppie, bikeInput.StoppieButton);
}

float BikeController::RawSteering() const {
  // Tests the holder itself rather than `useInputConnect`, and gives 0 without one.
  return arcadeInputConnect ? arcadeInputConnect->rawHorizontal : 0.f;
}

bool BikeController::BoostInput() const { return arcadeInputConnect && arcadeInputConnect->Boost; }

}  // namespace ks::bike
