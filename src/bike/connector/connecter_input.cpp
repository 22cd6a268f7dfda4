// Which inputs reach the bike, in which state.
#include "bike/connector/arcade_bike_control_connecter.h"
#include "engine/physics/rigidbody.h"

namespace ks::bike {

// Takes the rider's controls and decides what the bike's controller gets to read. Most setters
// keep the value in the connector and pass it on only while Running; the front brake goes through
// in every state, and Ready lets the handbrake through for a burnout. Stop and BrakeToAHalt write
// to the same input themselves. Nitro takes two steps: NOSActive accepts the press, then FeedNitro
// holds the boost on in each running frame until the energy is gone.
void ArcadeBikeControlConnecter::SetRawHorizontalInput(float value) {
  rawHorizontalInput_ = value;
  if (IsRunning()) input->rawHorizontal = value;
}

void ArcadeBikeControlConnecter::SetHorizontalInput(float value) {
  horizontalInput_ = value;
  if (IsRunning()) input->Horizontal = value;
}

void ArcadeBikeControlConnecter::SetForwardInput(float value) {
  forwardInput_ = value;
  if (IsRunning()) input->Acceleration = value;
  if (state_ != CharacterState::Ready) return;
  // On the start line the throttle spins the rear wheel.
  if (value > 0.f) {
    // Any throttle above 0, even 0.3, counts here as a fully pulled handbrake.
    SetHandBrakeInput(1.f);
  } else if (handBrakeInput_ == 0.f) {
    input->Acceleration = input->BrakeReverse = 0.f;
  }
}

void ArcadeBikeControlConnecter::SetBackInput(float value) {
  backInput_ = value;
  if (IsRunning()) input->BrakeReverse = value;
}

void ArcadeBikeControlConnecter::SetFrontBrakeInput(float value) {
  input->FrontBrake = frontBrakeInput_ = value;
}

void ArcadeBikeControlConnecter::SetWheelieInput(float value) {
  wheelieInput_ = value;
  if (IsRunning()) input->wheelie = value;
}

void ArcadeBikeControlConnecter::SetHandBrakeInput(float value) {
  handBrakeInput_ = value;
  if (!IsRunning() && state_ != CharacterState::Ready) return;
  // Only exactly 1 starts a burnout. At 0.9 the handbrake still reaches the bike, but the built-up
  // brake falls back to 0.
  if (value == 1.f && AreBothWheelsDown()) {
    // Throttle against brake is a burnout. In a turn the brake builds up slowly, which makes it a drift.
    const bool turning = horizontalInput_ != 0.f && vehicleStats->velocityMagnitude > 1.f;
    // At full steering the brake grows by 0.25 a second, at half steering by 0.625. It grows once
    // per call, by the last frame's time.
    passiveBrakeRevese_ =
        turning ? passiveBrakeRevese_ + deltaTime_ * (1.f - 0.75f * std::abs(horizontalInput_)) : 1.f;
    input->Acceleration = 1.f;
    input->BrakeReverse = passiveBrakeRevese_;
  } else {
    passiveBrakeRevese_ = 0.f;
  }
  input->HandBrake = value;
}

void ArcadeBikeControlConnecter::Stop(bool isKinematic) {
  if (isKinematic) {
    MRigidbody().SetVelocity(kZero);
    MRigidbody().SetKinematic(true);
  }
  input->wheelie = input->Acceleration = input->BrakeReverse = input->Horizontal = 0.f;
  input->HandBrake = 1.f;
  bikeController->StopNOS();
}

void ArcadeBikeControlConnecter::BrakeToAHalt() {
  const bool rollingForward = vehicleStats->speed > 1.f && vehicleStats->direction >= 1;
  if (rollingForward) input->Acceleration = 0.f;
  // At 1 km/h or less, or when rolling backwards, the brake is let go again.
  input->BrakeReverse = rollingForward ? 1.f : 0.f;
  bikeController->quickStop = rollingForward;
}

void ArcadeBikeControlConnecter::NOSActive() {
  tookNitroPress_ =
      !isNOSActive_ && !vehicleStats->isCrash && vehicleStats->BoostAmount() > 0 && !bikeController->InBoost;
  // A press during a running boost, in a crash or with no boost left changes nothing but this
  // flag.
  if (!tookNitroPress_) return;
  bikeController->SetMaxAmount();
  isNOSActive_ = true;
}

void ArcadeBikeControlConnecter::FeedNitro() {
  const BikeSettings& settings = bikeController->bikeSettings;
  // Either pool alone keeps the nitro going; both have to be empty to end it.
  if (bikeController->BlockControl || (settings.nitroSoftEnergy <= 0.f && settings.nitroEnergy <= 0.f))
    isNOSActive_ = false;
  // A crash holds the boost back without clearing isNOSActive_.
  input->Boost = isNOSActive_ && !vehicleStats->isCrash;
}

void ArcadeBikeControlConnecter::DoJump() {
  if (!vehicleStats->isCrash) bikeController->DoJump();
}

void ArcadeBikeControlConnecter::ActiveSoftBooster(float amount, float force) {
  if (!vehicleStats->isCrash) bikeController->ActiveSoftBooster(amount, force);
}

}  // namespace ks::bike
