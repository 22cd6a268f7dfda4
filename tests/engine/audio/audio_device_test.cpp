/*
 * Plays sine tones through a loopback device and measures what comes out, so mixing is tested on
 * actual samples. A test spawns looping tones, lets the engine pass their settings to the device
 * while frames run, then captures interleaved stereo. Peaks tell how loud each speaker is, and a
 * correlation picks one pitch out of a mix. The fixture owns the device, so it stays open across a
 * relaunch.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace ks::test {
namespace {

constexpr float kTonePeak = 0.5f;

class AudioDeviceTest : public EngineTest {
 protected:
  /// A second of a sine, looping.
  AudioSource& PlayTone(float hz, float volume = 1.f) {
    Pcm pcm;
    for (int i = 0; i < pcm.sampleRate; ++i) {
      pcm.samples.push_back(static_cast<int16_t>(kTonePeak * INT16_MAX * SinDeg(Phase(hz, i))));
    }
    return Spawn<AudioSource>([&](AudioSource& source) {
      source.SetClip(std::make_shared<AudioClip>("tone", pcm));
      source.volume = volume;
      source.loop = source.playOnEnable = true;
    });
  }

  /// Lets changes settle, then records a tenth of a second. Gives the peaks of the left and right speakers.
  Vec2 Listen() {
    // The first capture takes in the change itself, such as a ramp in volume, and is overwritten
    // by the second.
    for (int round = 0; round < 2; ++round) {
      RunFrames();
      heard = device->Capture(0.1f);
    }
    Vec2 peaks;
    for (size_t i = 0; i < heard.size(); ++i) {
      const int channel = static_cast<int>(i % 2);
      peaks[channel] = std::max(peaks[channel], std::abs(heard[i]));
    }
    return peaks;
  }

  /// How strong that pitch was in the left speaker.
  float Amplitude(float hz) const {
    // Summing against both sine and cosine makes the result independent of where in its wave the
    // tone was caught.
    Vec2 sum;
    for (size_t i = 0; i < heard.size(); i += 2)
      sum += heard[i] * Vec2{SinDeg(Phase(hz, i / 2)), CosDeg(Phase(hz, i / 2))};
    // A tone of amplitude A over N left samples sums to A * N / 2. N is half the buffer, which
    // makes the factor 4.
    return 4.f * Length(sum) / static_cast<float>(heard.size());
  }

  static float Phase(float hz, size_t sample) {
    // The remainder is taken in whole numbers, because hz * sample soon passes the 16.7 million a
    // float counts exactly: 3000 * 10000 is already 30 million. A fraction in hz is cut off.
    return 360.f * static_cast<float>(static_cast<size_t>(hz) * sample % AudioDevice::kLoopbackRate) /
           AudioDevice::kLoopbackRate;
  }

  std::unique_ptr<AudioDevice> device = std::move(*AudioDevice::OpenLoopback());
  std::vector<float> heard;
};

TEST_F(AudioDeviceTest, VolumesMultiplyAndPitchShifts) {
  AudioSource& tone = PlayTone(400.f);
  EXPECT_NEAR(Listen().x, kTonePeak, 0.02f);

  tone.volume = 0.5f;
  tone.pitch = 1.5f;
  AudioListener::SetVolume(0.5f);
  Listen();
  // Source and listener volume halve the tone once each, and a pitch of 1.5 turns 400 Hz into 600.
  EXPECT_NEAR(Amplitude(600.f), kTonePeak / 4.f, 0.01f);

  tone.mute = true;
  EXPECT_LT(Listen().x, 0.001f);
  EXPECT_TRUE(tone.IsPlaying());
}

TEST_F(AudioDeviceTest, APlacedSoundFadesWithDistanceAndComesFromItsSide) {
  Node& ears = Spawn<AudioListener>().GetNode();
  AudioSource& tone = PlayTone(400.f);
  tone.spatialBlend = 1.f;
  tone.minDistance = 5.f;
  tone.maxDistance = 40.f;
  tone.GetNode().SetPosition({0, 0, 20});
  // Beyond minDistance the sound falls off as 5 / 20, a quarter.
  EXPECT_NEAR(Listen().y, kTonePeak / 4.f, 0.01f);

  ears.SetPosition({-10, 0, 20});
  const Vec2 fromTheRight = Listen();
  EXPECT_GT(fromTheRight.y, 2.f * fromTheRight.x);

  // At 41 away the source is just past its maxDistance of 40.
  ears.SetPosition({0, 0, -21});
  EXPECT_LT(Listen().y, 0.001f);
}

TEST_F(AudioDeviceTest, TheQuietestVoiceGivesWayAndComesBack) {
  PlayTone(2000.f, 0.02f);
  // Together with the faint tone this fills all voices, so the next one has to push out the
  // quietest.
  for (size_t i = 1; i < AudioDevice::kMaxVoices; ++i) PlayTone(400.f, 0.03f);
  AudioSource& last = PlayTone(3000.f, 0.1f);
  Listen();
  EXPECT_LT(Amplitude(2000.f), 0.001f);
  EXPECT_GT(Amplitude(3000.f), 0.04f);

  last.Stop();
  Listen();
  EXPECT_GT(Amplitude(2000.f), 0.008f);
}

TEST_F(AudioDeviceTest, NothingClipsWithEverythingPlaying) {
  for (int i = 0; i < 40; ++i) PlayTone(static_cast<float>(100 + 50 * (i % 8)));
  RunFrames();
  // Captured without Listen, which would discard the onset, the moment when forty tones of 0.5
  // start together.
  const std::vector<float> onset = device->Capture(0.5f);
  EXPECT_LE(std::ranges::max(onset), 1.001f);
  EXPECT_GT(std::ranges::max(onset), 0.5f);
  // Cutting off the peaks would leave long runs of samples at the limit.
  EXPECT_LT(std::ranges::count_if(onset, [](float sample) { return sample > 0.999f; }), 200)
      << "flattened, not turned down";
}

TEST_F(AudioDeviceTest, IsSilentInTheBackgroundAndOutlivesALaunch) {
  PlayTone(400.f);
  Listen();
  Engine::Current().SetPaused(true);
  EXPECT_LT(Listen().x, 0.001f);
  Engine::Current().SetPaused(false);
  EXPECT_GT(Listen().x, 0.4f);
  Relaunch();
  // The tone went with the old launch; the next one is heard through the same device.
  EXPECT_LT(Listen().x, 0.001f);
  PlayTone(400.f);
  EXPECT_GT(Listen().x, 0.4f);
}

}  // namespace
}  // namespace ks::test
