/*
 * Brings a finished sound to a wanted loudness and holds its peaks under the ceiling. The
 * high-pass runs first, so that rumble does not count towards the loudness; the gain follows, and
 * the limiter comes last because that gain can push peaks over. Gain and limiting are shared by
 * all channels, which keeps the stereo balance. There must be at least one channel, and the
 * channels should be equally long.
 */
#include "content/sound/synth/mastering.h"

#include <numeric>

#include "content/sound/synth/filter.h"

namespace ks::content::synth {
namespace {

constexpr float kLowestHz = 28.f;

/// Turns the sound down around each peak, easing in ahead of it and out after it.
void Limit(Channels& sound, bool loops) {
  const float ceiling = sound.size() == 1 ? kMonoCeiling : kCeiling;
  Samples reduction(sound.front().size());
  for (const Samples& channel : sound) {
    for (std::size_t i = 0; i < channel.size(); ++i) {
      // The share to take away: at a ceiling of 0.84 a sample of 1.2 needs 0.3, and 1.2 × 0.7 is
      // 0.84. Quieter samples need 0.
      reduction[i] = std::max(reduction[i], 1.f - ceiling / std::max(std::abs(channel[i]), ceiling));
    }
  }
  for (const float seconds : {0.04f, 0.002f}) {  // The release; then, run backwards, the attack.
    const float kept = Decay(TimeOf(1), seconds);
    auto hold = [kept, held = 0.f](float wanted) mutable {
      // Never less than what is wanted, so the smoothing cannot let a peak through.
      return held = std::max(wanted, held > 1e-6f ? held * kept : 0.f);
    };
    if (loops) {
      // The end is heard first, so a reduction near the seam carries on across it.
      reduction = ProcessLoop(reduction, hold);
    } else {
      for (float& amount : reduction) amount = hold(amount);
    }
    // Reversed once per pass, so after two passes the order is restored.
    std::ranges::reverse(reduction);
  }
  for (Samples& channel : sound) {
    for (std::size_t i = 0; i < channel.size(); ++i) channel[i] *= 1.f - reduction[i];
  }
}

std::size_t AudibleLength(const Channels& sound) {
  std::size_t length = 0;
  for (const Samples& channel : sound) {
    // Relative to the channel's own peak, about 0.002 of it. A silent channel counts as length 0.
    const float silence = Peak(channel) * FromDecibels(-54.f);
    const auto last =
        std::find_if(channel.rbegin(), channel.rend(), [&](float x) { return std::abs(x) > silence; });
    length = std::max(length, static_cast<std::size_t>(channel.rend() - last));
  }
  return length;
}

}  // namespace

float Loudness(const Channels& sound) {
  constexpr std::size_t kBlock = kSampleRate / 50;
  constexpr std::size_t kBlocksInWindow = 10;
  // Blocks last 20 ms. The extra ten hold the remainder and let even the shortest sound fill a
  // window; a click is thus averaged with silence over 0.2 s.
  Samples energy(sound.front().size() / kBlock + kBlocksInWindow);
  for (const Samples& channel : sound) {
    Filter bass, treble;
    for (std::size_t i = 0; i < channel.size(); ++i) {
      const float body = bass.HighPass(channel[i], 60.f, 0.5f);
      const float heard = body + 0.6f * treble.HighPass(body, 1200.f, 0.4f);
      energy[i / kBlock] += heard * heard;
    }
  }
  // The floor keeps the logarithm finite for silence.
  float loudest = 1e-12f;
  for (auto first = energy.begin(); first + kBlocksInWindow - 1 != energy.end(); ++first) {
    loudest = std::max(loudest, std::accumulate(first, first + kBlocksInWindow, 0.f));
  }
  return 10.f * std::log10(loudest / static_cast<float>(kBlock * kBlocksInWindow * sound.size()));
}

void SetLoudness(Channels& sound, float decibels) {
  const float gain = FromDecibels(decibels - Loudness(sound));
  for (Samples& channel : sound) Scale(channel, gain);
}

void MasterOneShot(Channels& sound, float decibels) {
  const float seconds = TimeOf(AudibleLength(sound));
  for (Samples& channel : sound) {
    Filter rumble;
    std::size_t next = 0;
    // `Render` fills a new buffer, so the old channel can be read until the assignment. The short
    // ramp hides the step left by a sound that starts abruptly.
    channel = Render(seconds,
                     [&](float t) { return rumble.HighPass(channel[next++], kLowestHz) * Ramp(t, 0.0005f); });
  }
  SetLoudness(sound, decibels);
  Limit(sound, false);
}

void MasterLoop(Channels& sound, float decibels) {
  for (Samples& channel : sound) {
    // No trimming and no fades here: either would break the seam.
    channel =
        ProcessLoop(channel, [rumble = Filter()](float x) mutable { return rumble.HighPass(x, kLowestHz); });
  }
  SetLoudness(sound, decibels);
  Limit(sound, true);
}

}  // namespace ks::content::synth
