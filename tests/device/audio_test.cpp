/*
 * Runs the music, effect and listener components through simulated time and judges them by source
 * volumes, clip names, stored preferences and child counts. The music tests register two tracks
 * and spawn a manager, then act through static calls, a skip button or the manager's toggle. A
 * relaunch in the middle separates what is stored from what merely lives in memory, so the music
 * has to be started again after it.
 */
#include "device/audio/audio_listener_target.h"
#include "device/audio/music_manager.h"
#include "device/audio/sound_manager.h"
#include "device/audio/ui_button_play_music.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/ui/toggle.h"
#include "support/engine_test.h"

namespace ks::device {
namespace {

class AudioTest : public test::EngineTest {
 protected:
  // Silence is enough, since the tests look at names, lengths and volumes and never at samples.
  static void AddClip(const std::string& path, float seconds) {
    Resources::Register<AudioClip>(path, [=] { return AudioClip::Silence(path, seconds); });
  }
  AudioSource& StartMusic() {
    AddClip("one", 60.f);
    AddClip("two", 60.f);
    auto& manager = Spawn<MusicManager>([](MusicManager& music) {
      music.GetNode().Add<AudioSource>();
      music.musicToogle = music.GetNode().Add<Toggle>();
      music.musicNames = {"one", "two"};
    });
    // The source is taken from the manager after its first frames have run.
    RunFrames();
    return *manager.audioSource;
  }
};

TEST_F(AudioTest, SkippingWrapsAndTheTrackIsRemembered) {
  AudioSource& source = StartMusic();
  RunSeconds(1.6f);
  EXPECT_FLOAT_EQ(source.volume, 0.75f);
  auto& skip = Spawn<UIButtonPlayMusic>([](UIButtonPlayMusic& made) { made.GetNode().Add<Button>(); });
  // With two tracks the index goes from 0 to 1, wraps to 0 and ends at 1, which is why "two" is
  // expected after the relaunch.
  for (const int expected : {1, 0, 1}) {
    skip.button->Click();
    EXPECT_EQ(Preferences::GetInt("MusicIndex", -1), expected);
    EXPECT_TRUE(MusicManager::IsPlaying());
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(source.volume, 0.75f);
  }
  Relaunch();
  EXPECT_EQ(StartMusic().Clip()->Name(), "two");
}

TEST_F(AudioTest, AnotherTrackWaitsForTheFadeOut) {
  AudioSource& source = StartMusic();
  MusicManager::Play("two", 0.25f, true);
  // The old track is still loaded at 0.4 s, and the new one has replaced it by 1.0 s.
  RunSeconds(0.4f);
  EXPECT_EQ(source.Clip()->Name(), "one");
  RunSeconds(0.6f);
  EXPECT_EQ(source.Clip()->Name(), "two");
  EXPECT_FLOAT_EQ(source.volume, 0.75f);
}

TEST_F(AudioTest, TheToggleSilencesTheMusicEvenDuringAFade) {
  AudioSource& source = StartMusic();
  MusicManager::instance->musicToogle->SetOn(false);
  RunSeconds(2.f);
  EXPECT_EQ(source.volume, 0.f);
  EXPECT_FALSE(source.IsPlaying());

  Relaunch();
  AudioSource& relaunched = StartMusic();
  RunSeconds(2.f);
  EXPECT_EQ(relaunched.volume, 0.f);
  MusicManager::instance->musicToogle->SetOn(true);
  // No time passes after the switch, so the full volume must be back at once, without a fade.
  EXPECT_EQ(relaunched.volume, 0.75f);
  EXPECT_TRUE(relaunched.IsPlaying());
}

TEST_F(AudioTest, EffectsOverflowThePoolOntoSourcesThatCleanUp) {
  AddClip("Sounds/ding", 0.5f);
  auto& manager = Spawn<SoundManager>([](SoundManager& sounds) { sounds.soundObjTempList = 2; });
  manager.InitSoundObjTempList();
  // Two pooled sources take the first two plays and the third gets a child of its own, gone by 0.6
  // s because the clip lasts 0.5 s.
  for (int i = 0; i < 3; ++i) SoundManager::Play("ding");
  EXPECT_EQ(manager.GetNode().ChildCount(), 3);
  RunSeconds(0.6f);
  EXPECT_EQ(manager.GetNode().ChildCount(), 2);

  SoundManager::Play("dong");
  EXPECT_TRUE(Logged("There is no sound file with the name [dong]"));
  SoundManager::SetVolume(0.f);
  SoundManager::Play("ding");
  EXPECT_FALSE(manager.GetNode().Child(0).Get<AudioSource>()->IsPlaying());
}

TEST_F(AudioTest, TheListenerRidesOnTheCameraAndOutlivesIt) {
  Spawn<foundation::GameStateManager>();
  StartMusic();
  // A Ref can be tested for whether its node still exists, which the check after the camera's end
  // relies on.
  const Ref listener = Spawn<AudioListenerTarget>().GetNode();
  Node& camera = Spawn<Camera>().GetNode();
  foundation::GameStateManager::Ready();
  EXPECT_EQ(listener->Parent(), &camera);
  EXPECT_TRUE(test::Near(listener->LocalPosition(), {0, 1, 3}));

  camera.DestroyNow();
  foundation::GameStateManager::Main();
  ASSERT_TRUE(listener);
  EXPECT_EQ(listener->Parent(), MusicManager::Node());
}

}  // namespace
}  // namespace ks::device
