/*
 * Builds the sounds of collisions by layering low thumps, ringing clangs and bursts of noise. The
 * main layers are summed first and then driven together, so that the distortion fuses them into
 * one blow. Reverb comes last, after the drive, except on the body impacts, which have none.
 * Scatter supplies the trail of fragments for the others, and fixed seeds make the results
 * repeatable.
 */
#include "content/sound/recipes/recipe.h"
#include "content/sound/sounds.h"
#include "content/sound/synth/oscillator.h"
#include "content/sound/synth/percussion.h"
#include "content/sound/synth/reverb.h"

namespace ks::content::sounds {
namespace {

using namespace synth;

/// Small pieces that land one after another, ever fewer and fainter.
struct Debris {
  // Also seeds the noise, so a change of count moves and retunes the earlier pieces as well.
  std::uint32_t pieces;
  float seconds;
  float lowHz;
  float highHz;
  float ring;
};

Samples Scatter(const Debris& debris) {
  Noise scatter(debris.pieces);
  Samples sound;
  for (std::uint32_t piece = 0; piece < debris.pieces; ++piece) {
    // Each piece falls at random within its own slot, which keeps them in order. Squaring crowds
    // them towards the start: halfway along lands at a quarter of the time, with a gain of 0.55.
    const float along =
        (static_cast<float>(piece) + scatter.Between(0.f, 1.f)) / static_cast<float>(debris.pieces);
    const float hz = scatter.Between(debris.lowHz, debris.highHz);
    Samples knock = Clang(hz, 5, debris.ring, piece);
    Add(knock, Burst(2.f * hz, 1.f, 0.3f * debris.ring, piece), 0.f, 0.7f);
    Add(sound, knock, along * along * debris.seconds, 1.f - 0.9f * along);
  }
  return sound;
}

Samples Crash() {
  Samples blow = Thump(150.f, 48.f, 0.09f);
  Add(blow, Burst(800.f, 0.5f, 0.09f, 1), 0.f, 1.3f);
  Add(blow, Clang(170.f, 14, 0.14f, 2), 0.f, 0.8f);
  Add(blow, Scatter({.pieces = 12, .seconds = 0.25f, .lowHz = 280.f, .highHz = 900.f, .ring = 0.025f}), 0.01f,
      0.5f);
  Samples sound = Driven(blow, 3.5f);
  // These brighter pieces join after the drive, so they stay distinct from the distorted blow.
  Add(sound, Scatter({.pieces = 20, .seconds = 0.8f, .lowHz = 2200.f, .highHz = 5200.f, .ring = 0.025f}),
      0.05f, 0.16f);
  return WithReverb(sound, 0.8f, 0.2f);
}

Samples Explosion() {
  Noise noise(3);
  Filter fire, billow;
  Samples blast = Render(2.2f, [&](float t) {
    // The cutoff falls from about 3390 Hz towards 190 as the flash dies, while noise below 18 Hz
    // swells the roar unevenly.
    const float roar = fire.LowPass(noise(), 190.f + 3200.f * Decay(t, 0.13f)) *
                       (1.f + 14.f * billow.LowPass(noise(), 18.f));
    return roar * (1.5f + 5.f * Ramp(t, 0.4f)) * Strike(t, 0.002f, 0.38f);
  });
  Add(blast, Thump(120.f, 36.f, 0.25f));
  Samples sound = Driven(blast, 3.f);
  Add(sound, Scatter({.pieces = 16, .seconds = 1.3f, .lowHz = 600.f, .highHz = 2800.f, .ring = 0.02f}), 0.3f,
      0.08f);
  return WithReverb(sound, 1.4f, 0.3f);
}

/// A padded weight lands, and leather slaps the road.
Samples BodyImpact(float hz, std::uint32_t seed) {
  Samples sound = Thump(2.2f * hz, hz, 0.045f);
  Add(sound, Burst(4.5f * hz, 0.8f, 0.035f, seed), 0.f, 0.9f);
  Add(sound, Burst(17.f * hz, 0.7f, 0.014f, seed), 0.004f, 0.4f);
  // A second slap, later for a deeper body: 88 ms after the first at 68 Hz, 59 ms at 102 Hz. It
  // takes the next seed, so callers must keep theirs two apart to share no noise.
  Add(sound, Burst(6.f * hz, 0.8f, 0.025f, seed + 1), 6.f / hz, 0.3f);
  return Driven(sound, 2.2f);
}

/// A prop is struck, and tumbles away.
Samples PropHit(float hz, float ring, const Debris& tumble) {
  Samples sound = Clang(hz, 10, ring, tumble.pieces);
  Add(sound, Thump(200.f, 90.f, 0.03f), 0.f, 0.7f);
  Add(sound, Burst(4.f * hz, 0.7f, 0.015f, 1), 0.f, 0.8f);
  Add(sound, Scatter(tumble), 0.1f, 0.25f);
  return WithReverb(Driven(sound, 2.f), 0.4f, 0.12f);
}

}  // namespace

// The synthesis is wrapped in functions, so building this list renders nothing.
std::vector<Recipe> ImpactRecipes() {
  return {
      OneShot(kCrash, -16.f, Crash),
      OneShot(kExplosion, -14.f, Explosion),
      OneShot(kBodyImpacts[0], -20.f, [] { return BodyImpact(68.f, 1); }),
      OneShot(kBodyImpacts[1], -20.f, [] { return BodyImpact(84.f, 3); }),
      OneShot(kBodyImpacts[2], -20.f, [] { return BodyImpact(102.f, 5); }),
      OneShot(kPropHitMetal, -17.f, [] { return PropHit(310.f, 0.16f, {4, 0.5f, 300.f, 520.f, 0.07f}); }),
      OneShot(kPropHitWood, -21.f, [] { return PropHit(240.f, 0.03f, {9, 0.4f, 380.f, 950.f, 0.014f}); }),
      OneShot(kPropHitPlastic, -20.f, [] { return PropHit(175.f, 0.04f, {3, 0.4f, 200.f, 330.f, 0.025f}); }),
  };
}

}  // namespace ks::content::sounds
