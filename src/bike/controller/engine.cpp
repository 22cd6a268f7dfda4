// Gears, revolutions and nitro.
#include "bike/controller/bike_controller.h"
#include "engine/audio/audio_source.h"

namespace ks::bike {
namespace {

constexpr float kShiftPause = 0.3f;  // Seconds.
constexpr float kShiftVolumeDip = 0.5f;
constexpr float kTopGearShare = 0.95f;
constexpr float kChangeRPMSpeed = 10.f;

}  // namespace

// Spreads the gears evenly and then lowers the last one, so that it runs out before the top speed.
// Five gears at 80 m/s give 16, 32, 48, 64 and 76.
void BikeController::AutoGearSpeeds() {
  const int count = static_cast<int>(std::ssize(gearSpeeds));
  if (count < 1) return;
  for (int i = 0; i < count - 1; ++i) gearSpeeds[i] = RoundToInt(bikeSettings.maxSpeed / count * (i + 1));
  gearSpeeds.back() = RoundToInt(bikeSettings.maxSpeed * kTopGearShare);
}

void BikeController::UpdateGearShift() {
  const float speed = Length(localBikeVelocity);
  // Ends on the number of speeds passed: with 16, 32 and 48, a speed of 40 gives gear 2. Below the
  // first speed the loop does nothing and the gear stays as it was.
  for (int i = 0; i < std::ssize(gearSpeeds) && speed > gearSpeeds[i]; ++i) currentGear = i + 1;
  if (currentGear != currentGearTemp_) SetCurrntGearProperty(currentGear);
  if (inCrash_) currentGear = 1;
}

void BikeController::SetCurrntGearProperty(int gear) {
  // Recorded before anything else, so that `UpdateGearShift` handles each change once.
  const int previous = std::exchange(currentGearTemp_, gear);
  AudioSource& shift = *bikeAudio.gearShiftSound;
  // A shift sound that is still playing blocks another pause, so quick changes do not cut the
  // drive repeatedly.
  if (AccelerationInput() > 0.f && ForwardSpeed() > 0.f && !shift.IsPlaying() && bikeIsGrounded) {
    bikeEvents.OnGearChange();
    shift.volume = bikeAudio.masterVolume * bikeAudio.gearShiftSoundInited;
    shift.Play();
    StartRoutine(ShiftingGear());
  } else if (!bikeIsGrounded && gear != previous) {
    bikeEvents.OnGearChange();
  }
  if (!bikeAudio.skipUpdate)
    bikeAudio.engineSound->volume = bikeAudio.masterVolume * bikeAudio.engineSoundInited * kShiftVolumeDip;
}

Routine BikeController::ShiftingGear() {
  // `HandleAccelerationAndReverse` does nothing until this is set again.
  canAccelerate = false;
  co_await Seconds(kShiftPause);
  canAccelerate = true;
}

/// The speed at which the current gear runs out.
int BikeController::GearSpeed() const {
  // The gear counts speeds passed, so as an index it points at the next one. Past the last speed
  // it equals the size, hence the clamp. There must be at least one gear.
  return gearSpeeds[Clamp(currentGear, 0, static_cast<int>(gearSpeeds.size()) - 1)];
}

void BikeController::UpdateEngineRPM(float deltaTime) {
  const BikeSettings& tuning = bikeSettings;
  // At 24 m/s in a gear that runs out at 32 the share is 0.75, which aims at 1000 + 0.75 * 8000 =
  // 7000 by default.
  const float share = Length(localBikeVelocity) / GearSpeed();
  float targetRPM = tuning.minRPM + share * tuning.rpmToNextGear;
  // In a burnout the bike hardly moves, so the revolutions follow the engine's pitch as it climbs.
  // A pitch of 1 out of 2 gives 4500 of 9000.
  if (isDoingBurnout || isBournoutRotating) {
    float& pitch = bikeAudio.engineSound->pitch;
    pitch = MoveTowards(pitch, bikeAudio.maxPitch, deltaTime);
    targetRPM = pitch / bikeAudio.maxPitch * tuning.maxRPM;
  }
  if (currentGear == std::ssize(gearSpeeds) - 1) targetRPM = share * tuning.maxRPM;
  engineRPM = TruncateToInt(Lerp(static_cast<float>(engineRPM), targetRPM, kChangeRPMSpeed * deltaTime));
}

void BikeController::ActiveSoftBooster(float amount, float force) {
  // The charge is replaced, not added to, and the maximum moves with it, so the force curve starts
  // from a full pool.
  bikeSettings.nitroSoftPower = force;
  bikeSettings.nitroSoftEnergy = bikeSettings.nitroSoftMaxEnergy = amount;
}

void BikeController::StopNOS() {
  InBoost = false;
  bikeSettings.nitroEnergy = bikeSettings.nitroSoftEnergy = 0.f;
  UpdateBoosterAudio();
}

void BikeController::UpdateNitro(float deltaTime) {
  float& hard = bikeSettings.nitroEnergy;
  float& soft = bikeSettings.nitroSoftEnergy;
  if (inCrash_) {
    hard = soft = 0.f;
    return UpdateBoosterAudio();
  }

  // The soft pool burns by itself, while the hard one waits for the boost control. Blocked control
  // stops both and keeps their charge.
  InBoost = ((BoostInput() && hard > 0.f) || soft > 0.f) && !BlockControl;
  if (!InBoost) return;
  // Both pools run down together, whichever of them started the burn.
  hard = std::max(hard - deltaTime, 0.f);
  soft = std::max(soft - deltaTime, 0.f);
  const BikeSettings& tuning = bikeSettings;
  // The forces add up while both pools last. The share is taken after the drain, so the step that
  // empties a pool gives no push from it.
  if (hard > 0.f) AddNitroForce(hard / tuning.maxNitroEnergy, tuning.nitroPower, tuning.NitroForce);
  if (soft > 0.f) AddNitroForce(soft / tuning.nitroSoftMaxEnergy, tuning.nitroSoftPower, tuning.NitroForce);
  UpdateBoosterAudio();
}

void BikeController::AddNitroForce(float share, float power, ForceMode mode) {
  const float push = bikeSettings.NitroForceCurve.Evaluate(Clamp01(share)) * power;
  bikeReferences.BikeRb->AddForce(bikeReferences.LeanTransform->Forward() * push, mode);
}

}  // namespace ks::bike
