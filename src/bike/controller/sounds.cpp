// The engine's note, and the skid, nitro and crash sounds.
#include "bike/controller/bike_controller.h"
#include "device/audio/sound_manager.h"
#include "engine/audio/audio_source.h"

namespace ks::bike {
namespace {

constexpr float kRevvingBelow = 5.f;  // Metres a second.
constexpr float kLimiterMargin = 0.05f;
constexpr float kLimiterDrop = 0.2f;
constexpr float kPitchSpeedOnGround = 3.f;
constexpr float kPitchSpeedInAir = 1.5f;
constexpr float kIdleVolume = 0.5f;
constexpr float kVolumeStep = 0.01f;  // A frame.
constexpr float kLeastSkidVolume = 0.1f;

}  // namespace

// Takes the sources' present volumes as the full levels that the methods below scale by the master
// volume. Run again after they have scaled a source, it would take the reduced level for the full
// one.
void BikeController::RecordVolumes() {
  bikeAudio.masterVolume = device::SoundManager::Volume();
  bikeAudio.engineSoundInited = bikeAudio.engineSound->volume;
  bikeAudio.gearShiftSoundInited = bikeAudio.gearShiftSound->volume;
  bikeAudio.nitroSoundSoundInited = bikeAudio.nitroSound->volume;
  bikeAudio.crashSoundSoundInited = bikeAudio.crashSound->volume;
}

void BikeController::UpdateEngineSound(float deltaTime) {
  if (bikeAudio.skipUpdate) return;
  bikeAudio.masterVolume = device::SoundManager::Volume();
  AudioSource& engine = *bikeAudio.engineSound;
  const float speed = Length(localBikeVelocity);
  const bool throttle = AccelerationInput() > 0.f;

  if (bikeIsGrounded && throttle && speed < kRevvingBelow && (isDoingBurnout || isApplyingHandBrake)) {
    engine.pitch = MoveTowards(engine.pitch, bikeAudio.maxPitch, deltaTime);
    // The pitch bounces like an engine on its limiter: with a maxPitch of 2, passing 1.95 drops it
    // by 0.2, and it climbs again.
    if (engine.pitch > bikeAudio.maxPitch - kLimiterMargin) engine.pitch -= kLimiterDrop;
  } else {
    // Pitch follows speed as a share of the gear's top: 20 of 25 gives 0.8, but 20 of 40 only 0.5,
    // so a longer gear sounds lower at the same speed.
    const float top = currentGear == std::ssize(gearSpeeds) ? bikeSettings.maxSpeed : GearSpeed();
    engine.pitch = MoveTowards(engine.pitch, Lerp(bikeAudio.minPitch, bikeAudio.maxPitch, speed / top),
                               (bikeIsGrounded ? kPitchSpeedOnGround : kPitchSpeedInAir) * deltaTime);
  }

  const float load = throttle || ReverseInput() > 0.f ? 1.f : kIdleVolume;
  // The step is per call and not scaled by time: from 0.5 up to 1 takes 50 calls.
  engine.volume =
      MoveTowards(engine.volume, bikeAudio.engineSoundInited * bikeAudio.masterVolume * load, kVolumeStep);
}

void BikeController::UpdateBoosterAudio() {
  AudioSource& nitro = *bikeAudio.nitroSound;
  if (bikeAudio.skipUpdate || inCrash_ || !InBoost) return nitro.Stop();
  // Volume is set only when the sound starts, so a new master volume is heard at the next boost.
  if (nitro.IsPlaying()) return;
  nitro.volume = bikeAudio.masterVolume * bikeAudio.nitroSoundSoundInited;
  nitro.Play();
}

void BikeController::UpdateSkidSound() {
  if (bikeAudio.skipUpdate) return;
  AudioSource& skid = *bikeAudio.SkidSound;
  const bool sliding = HandbrakeInput() > 0.f || StoppieInput() > 0.f || isBournoutRotating;
  // Off the slide the volume keeps its last value, and the mute below silences it.
  if (sliding) skid.volume = std::max(TotalSlip_frontWheel, TotalSlip_rearWheel) * bikeAudio.masterVolume;
  skid.mute = !sliding || skid.volume < kLeastSkidVolume;
}

void BikeController::PlayCrashSound() {
  // Uses the master volume last stored by RecordVolumes or UpdateEngineSound.
  bikeAudio.crashSound->volume = bikeAudio.crashSoundSoundInited * bikeAudio.masterVolume;
  bikeAudio.crashSound->Play();
}

}  // namespace ks::bike
