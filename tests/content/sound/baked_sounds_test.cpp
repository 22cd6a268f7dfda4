/*
 * Loads the baked sounds by path or folder, unpacks them into float channels and measures them
 * against their recipes and against one another. Unpacking goes on outside the calling thread, so
 * Unpack waits for the data before the synth helpers can judge it. The playback test uses the same
 * wait to tell the silent time before unpacking from the sound after it. The remaining checks
 * cover names, track lengths and the total size on disk.
 */
#include <filesystem>
#include <numeric>
#include <set>
#include <thread>

#include "content/sound/recipes/recipe.h"
#include "content/sound/sounds.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "support/engine_test.h"

namespace ks::content::sounds {
namespace {

using synth::Samples;

class BakedSoundsTest : public test::EngineTest {
 protected:
  // The loader has to be registered before a test body loads its first clip.
  BakedSoundsTest() { AudioClip::AddBakedLoader(); }

  static synth::Channels Unpack(AudioClip& clip) {
    while (!clip.Data()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const Pcm& pcm = *clip.Data();
    synth::Channels sound(pcm.channels);
    // Samples are interleaved: with two channels, 0, 2, 4 go to the first and 1, 3, 5 to the
    // second. Dividing by INT16_MAX turns 32767 into 1.
    for (size_t i = 0; i < pcm.samples.size(); ++i)
      sound[i % sound.size()].push_back(pcm.samples[i] / float{INT16_MAX});
    return sound;
  }

  /// How sharply the wave bends where it wraps round, against its sharpest bend in the 20 ms each side.
  static float SeamSharpness(Samples loop) {
    const size_t seam = synth::SampleCount(0.02f);
    // Moving the last 20 ms to the front puts the join between seam - 1 and seam, with ordinary
    // wave on both sides. The loop is taken by value because this reorders it.
    std::rotate(loop.begin(), loop.end() - seam, loop.end());
    float atSeam = 0.f, elsewhere = 0.f;
    for (size_t i = 1; i < 2 * seam; ++i) {
      float& sharpest = i == seam - 1 || i == seam ? atSeam : elsewhere;
      // The second difference is zero on a straight line (1, 2, 3 gives 1 - 4 + 3) and grows with
      // a kink (1, 2, 1 gives -2). Reading i + 1 means the clip needs more than twice seam
      // samples.
      sharpest = std::max(sharpest, std::abs(loop[i - 1] - 2.f * loop[i] + loop[i + 1]));
    }
    return atSeam / elsewhere;
  }
};

TEST_F(BakedSoundsTest, EachIsAtItsLevelAndNeitherClipsNorClicks) {
  for (const Recipe& recipe : AllRecipes()) {
    SCOPED_TRACE(recipe.path);
    const auto clip = Resources::Load<AudioClip>(recipe.path);
    ASSERT_TRUE(clip);
    const synth::Channels sound = Unpack(*clip);
    EXPECT_NEAR(clip->Length(), synth::TimeOf(sound.front().size()), 0.0001f);
    EXPECT_NEAR(synth::Loudness(sound), recipe.decibels, 1.f);
    for (const Samples& channel : sound) {
      // As the device plays it: a mono sound is lifted to match a stereo one.
      const float lift = sound.size() == 1 ? synth::kMonoLift : 1.f;
      EXPECT_LT(lift * synth::Peak(channel), 0.98f) << "alone, it would drive the mix into the limiter";
      // The mean has to be near zero, as a constant offset would make a step when the sound starts
      // or stops.
      EXPECT_NEAR(std::accumulate(channel.begin(), channel.end(), 0.f) / channel.size(), 0.f, 0.002f);
      if (recipe.kind == Recipe::Kind::OneShot) {
        // A one-shot has to begin and end near zero; a loop may wrap at any height, so its join is
        // judged instead.
        EXPECT_LT(std::abs(channel.front()) + std::abs(channel.back()), 0.001f);
      } else {
        EXPECT_LT(SeamSharpness(channel), 1.f);
      }
    }
  }
}

TEST_F(BakedSoundsTest, WhatMattersMoreIsHeardAboveWhatMattersLess) {
  const struct {
    std::string_view quieter, louder;
  } kOrder[] = {
      {kClick, kEngineNaked},          // A tap on a button never drowns the bike.
      {kEngineNaked, kCountdownBeep},  // The start lights rise above the grid's engines.
      {kCoin, kCrash},
      {kNitro, kCrash},
      {kCoin, kWin},
  };
  const auto loudness = [](std::string_view path) {
    return synth::Loudness(Unpack(*Resources::Load<AudioClip>(path)));
  };
  for (const auto& [quieter, louder] : kOrder) {
    // The louder one needs a clear lead of one decibel: against -20 it has to be above -19.
    EXPECT_LT(loudness(quieter) + 1.f, loudness(louder)) << quieter << " against " << louder;
  }
}

TEST_F(BakedSoundsTest, TheGameFindsWhatItAsksForByName) {
  std::set<std::string> names;
  for (const auto& clip : AudioClip::LoadFolder("Sounds")) names.insert(clip->Name());
  for (const char* name : {"sfx_click", "sfx-complete", "sfx_upgrade", "sfx_select", "sfx_purchase",
                           "sfx_tab_change", "sfx_start_race", "sfx_unlock", "sfx_timer_0", "sfx_timer_1"}) {
    EXPECT_TRUE(names.contains(name)) << name;
  }
  for (const std::string_view track : kMusic) EXPECT_GE(Resources::Load<AudioClip>(track)->Length(), 60.f);
  // Lookup respects case, and a miss gives an empty result.
  EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/SFX_CLICK"));
  EXPECT_TRUE(AudioClip::LoadFolder("Nowhere").empty());
}

TEST_F(BakedSoundsTest, MusicIsHeardOnceUnpackedAndAgainAfterUnloading) {
  const auto device = std::move(*AudioDevice::OpenLoopback());
  const auto track = Resources::Load<AudioClip>(kMusic[0]);
  AudioSource& source = Spawn<AudioSource>();
  for (int round = 0; round < 2; ++round) {
    source.SetClip(track);
    source.Play();
    RunFrames();
    // The source already plays, but its data is not there yet, so exact silence is expected.
    EXPECT_EQ(synth::Peak(device->Capture(0.1f)), 0.f) << "a frame must not wait for the unpacking";
    Unpack(*track);
    RunFrames();
    EXPECT_GT(synth::Peak(device->Capture(0.5f)), 0.1f);
    source.Stop();
    // Dropping the data puts the clip back to its packed state, so the second round has to pass
    // through the same silent wait.
    track->UnloadData();
    RunFrames(10);
    // Throws away what was captured so far, or the tail of this round would break the next round's
    // check for silence.
    device->Capture(0.1f);
  }
}

TEST_F(BakedSoundsTest, AllTogetherStayModestInSize) {
  size_t bytes = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(Assets::PathOf(AudioClip::kFolder))) {
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  // The limit is 15 * 1,048,576 bytes, summed over regular files in all subfolders.
  EXPECT_LT(bytes, 15u << 20);
}

}  // namespace
}  // namespace ks::content::sounds
