/*
 * Follows a source's playback as simulated time advances: length, looping, pausing, one-shots and
 * stopping. Most tests share a one-second silent clip, so times in seconds are also fractions of
 * the clip. The last test needs no source and feeds damaged bytes to the decoder.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_files.h"
#include "support/engine_test.h"

namespace ks::test {
namespace {

/// No device is open in any of these.
class AudioSourceTest : public EngineTest {
 protected:
  AudioSourceTest() { source.SetClip(second); }

  std::shared_ptr<AudioClip> second = AudioClip::Silence("second", 1.f);
  AudioSource& source = Spawn<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysForItsLengthOverItsPitchWhateverTheTimeScale) {
  // Game time stands still, yet the clip runs on; at double pitch it ends after 0.5 s, between the
  // two checks.
  Time::SetScale(0.f);
  source.pitch = 2.f;
  source.Play();
  RunSeconds(0.45f);
  EXPECT_TRUE(source.IsPlaying());
  RunSeconds(0.1f);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Time(), 0.f);
}

TEST_F(AudioSourceTest, SeeksLoopsPausesAndStartsOver) {
  source.loop = true;
  source.SetTime(0.75f);
  source.Play();
  RunSeconds(0.5f);
  source.Pause();
  RunSeconds(0.3f);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  // Starting at 0.75, half a second wraps to 0.25, and the pause adds nothing.
  EXPECT_NEAR(source.Time(), 0.25f, 0.02f);
  // After a pause Play resumes, but on a source that is already playing it starts over.
  source.Play();
  EXPECT_EQ(source.Time(), 0.f);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndNeverLoop) {
  source.loop = true;
  source.PlayOneShot(second);
  source.PlayOneShot(AudioClip::Silence("blip", 0.1f));
  // The long shot still sounds at 0.9 s and is over by 1.1 s, although the source is set to loop.
  RunSeconds(0.9f);
  EXPECT_TRUE(source.IsPlaying());
  RunSeconds(0.2f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AssigningAClipOrDeactivatingStopsIt) {
  source.Play();
  // It is the same clip, and assigning it still stops playback.
  source.SetClip(second);
  EXPECT_FALSE(source.IsPlaying());

  source.Play();
  source.GetNode().SetActive(false);
  source.PlayOneShot(second);
  EXPECT_FALSE(source.IsPlaying());

  source.playOnEnable = true;
  source.GetNode().SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, MayBeDestroyedWhilePlaying) {
  source.Play();
  source.GetNode().Destroy();
  RunFrames(3);
  // The fixture's own pointer is the last one, so the destroyed source has let go of the clip.
  EXPECT_EQ(second.use_count(), 1);
}

TEST(AudioClipTest, DamagedFilesAreErrors) {
  const std::string wav =
      EncodeWav({.sampleRate = 8'000, .channels = 2, .samples = std::vector<int16_t>(16)});
  // Sixteen samples in two channels are 8 frames, or 0.001 s at 8000 a second.
  EXPECT_EQ((*AudioClip::Decode("whole", wav))->Length(), 0.001f);
  // Tries each shorter length, from an empty file to one that lacks its last byte.
  for (size_t length = 0; length < wav.size(); ++length)
    EXPECT_FALSE(AudioClip::Decode("cut", wav.substr(0, length)));
  EXPECT_FALSE(AudioClip::Decode("noise", "OggS" + wav));
}

}  // namespace
}  // namespace ks::test
