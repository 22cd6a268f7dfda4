#include "content/sound/recipes/recipe.h"
#include "content/sound/sounds.h"
#include "content/sound/synth/filter.h"
#include "content/sound/synth/oscillator.h"
#include "content/sound/synth/percussion.h"

namespace ks::content::sounds {
namespace {

using namespace synth;

/// A four-stroke engine at pitch 1.
struct Motor {
  struct Cylinder {
    float degrees;   ///< When it fires, in the cycle's two turns of the crank.
    float strength;  ///< Unequal cylinders give the growl below the firing note.
  };

  float rpm;
  std::vector<Cylinder> cylinders;
  float pulseSeconds;  ///< How long an exhaust valve takes to let the pressure out. Shorter is sharper.
  float unevenness;    ///< How much one firing differs from the next.
  float rasp;          ///< Turbulence in the gas.
  float pipeMetres;
  float silencerHz;  ///< The silencer's hollow resonance.
  float mufflingHz;  ///< What it takes away lies above this.
  float drive;
};

constexpr float kLoopSeconds = 2.f;
constexpr float kSoundInHotGas = 480.f;  // m/s

/// The pressure at the exhaust ports, over a whole number of cycles.
Samples FiringPulses(const Motor& motor) {
  const float cycleSeconds = 120.f / motor.rpm;
  const int cycles = static_cast<int>(kLoopSeconds / cycleSeconds);
  Samples loop(SampleCount(static_cast<float>(cycles) * cycleSeconds));
  Noise noise(1);
  for (int cycle = 0; cycle < cycles; ++cycle) {
    for (const Motor::Cylinder& cylinder : motor.cylinders) {
      const float degrees = cylinder.degrees + 12.f * motor.unevenness * (1.f + noise());
      const float strength = cylinder.strength * (1.f + motor.unevenness * noise());
      Filter turbulence;
      const Samples pulse = Render(10.f * motor.pulseSeconds, [&](float t) {
        const float x = t / motor.pulseSeconds;
        const float gas = turbulence.BandPass(noise(), 1900.f, 0.6f) * Strike(x, 0.5f, 2.5f);
        return x * std::exp(1.f - x) + motor.rasp * gas;
      });
      AddAround(loop, pulse, (static_cast<float>(cycle) + degrees / 720.f) * cycleSeconds, strength);
    }
  }
  return loop;
}

Samples EngineLoop(const Motor& motor) {
  Echo pipe(2.f * motor.pipeMetres / kSoundInHotGas, -0.5f, 0.45f);
  Echo header(0.63f * motor.pipeMetres / kSoundInHotGas, -0.35f, 0.7f);
  Filter steadyFlow, silencer, bark, crackle;
  const Samples exhaust = ProcessLoop(FiringPulses(motor), [&](float pressure) {
    float wave = steadyFlow.HighPass(pressure, 45.f);
    wave -= 0.35f * header(wave);
    wave -= 0.5f * pipe(wave);
    // An open pipe radiates its high notes best, and they are all that a phone's speaker can play.
    return 0.4f * wave + 0.5f * silencer.BandPass(wave, motor.silencerHz, 2.2f) +
           3.f * bark.BandPass(wave, 3.3f * motor.silencerHz, 2.f) +
           3.f * crackle.HighPass(wave, 1100.f, 0.5f);
  });
  // Two filters in a row leave nothing that would fold over when the loop plays an octave up.
  Filter muffling, top;
  return ProcessLoop(Driven(exhaust, motor.drive), [&](float wave) {
    return top.LowPass(muffling.LowPass(wave, motor.mufflingHz), 6000.f);
  });
}

Recipe Engine(std::string_view path, float decibels, const Motor& motor) {
  return Loop(path, decibels, [motor] { return EngineLoop(motor); });
}

}  // namespace

std::vector<Recipe> EngineRecipes() {
  constexpr float kBikeDecibels = -22.f;
  return {
      // A gruff triple.
      Engine(kEngineNaked, kBikeDecibels,
             {.rpm = 5000.f,
              .cylinders = {{0.f, 1.f}, {236.f, 0.7f}, {484.f, 0.86f}},
              .pulseSeconds = 0.0006f,
              .unevenness = 0.1f,
              .rasp = 0.55f,
              .pipeMetres = 1.15f,
              .silencerHz = 250.f,
              .mufflingHz = 3000.f,
              .drive = 2.4f}),
      // One big cylinder that barks.
      Engine(kEngineSupermoto, kBikeDecibels,
             {.rpm = 5800.f,
              .cylinders = {{0.f, 1.f}},
              .pulseSeconds = 0.0008f,
              .unevenness = 0.12f,
              .rasp = 0.8f,
              .pipeMetres = 0.95f,
              .silencerHz = 230.f,
              .mufflingHz = 3400.f,
              .drive = 3.4f}),
      // A narrow V-twin, which fires with a limp.
      Engine(kEngineCruiser, kBikeDecibels,
             {.rpm = 3300.f,
              .cylinders = {{0.f, 1.f}, {315.f, 0.85f}},
              .pulseSeconds = 0.0012f,
              .unevenness = 0.16f,
              .rasp = 0.55f,
              .pipeMetres = 1.5f,
              .silencerHz = 150.f,
              .mufflingHz = 2000.f,
              .drive = 2.8f}),
      // An in-line four that howls.
      Engine(kEngineSuperbike, kBikeDecibels,
             {.rpm = 6600.f,
              .cylinders = {{0.f, 1.f}, {180.f, 0.8f}, {362.f, 0.94f}, {539.f, 0.74f}},
              .pulseSeconds = 0.0004f,
              .unevenness = 0.06f,
              .rasp = 0.4f,
              .pipeMetres = 0.6f,
              .silencerHz = 420.f,
              .mufflingHz = 3600.f,
              .drive = 2.2f}),
      // A family car, well silenced.
      Engine(kTrafficEngine, -23.f,
             {.rpm = 2100.f,
              .cylinders = {{0.f, 1.f}, {180.f, 0.88f}, {360.f, 0.96f}, {540.f, 0.84f}},
              .pulseSeconds = 0.0018f,
              .unevenness = 0.08f,
              .rasp = 0.7f,
              .pipeMetres = 2.6f,
              .silencerHz = 140.f,
              .mufflingHz = 900.f,
              .drive = 1.2f}),
  };
}

}  // namespace ks::content::sounds
