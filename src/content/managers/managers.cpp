/*
 * Builds the manager nodes, one function for each, by adding components to the root it is given
 * and setting the few fields they need. The game state manager and the main thread dispatcher are
 * also registered as templates, through the same build functions, so both ways of making them give
 * the same node.
 */
#include "content/managers/managers.h"

#include "ads/ads_settings.h"
#include "content/sound/sounds.h"
#include "device/audio/audio_listener_target.h"
#include "device/audio/music_manager.h"
#include "device/audio/sound_manager.h"
#include "device/game_settings.h"
#include "device/quality/quality_manager.h"
#include "device/vibration_manager.h"
#include "engine/audio/audio_listener.h"
#include "foundation/framework/main_thread_dispatcher.h"
#include "foundation/framework/object_pool.h"
#include "foundation/state/game_state_manager.h"
#include "services/analytics/attribution.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/firebase_remote.h"

namespace ks::content {

void RegisterManagers() {
  Resources::Register<Template>("Base/GameStateManager",
                                [] { return MakeTemplate("GameStateManager", BuildGameStateManager); });
  // Registered under the dispatcher's own constant, so the name cannot drift from the one the
  // class declares.
  Resources::Register<Template>(foundation::MainThreadDispatcher::kTemplate, [] {
    return MakeTemplate("MainThreadDispatcher", BuildMainThreadDispatcher);
  });
}

void BuildGameStateManager(Node& root) { root.Add<foundation::GameStateManager>(); }

void BuildMainThreadDispatcher(Node& root) { root.Add<foundation::MainThreadDispatcher>(); }

void BuildObjectPool(Node& root) { root.Add<foundation::ObjectPool>(); }

void BuildMusicManager(Node& root) {
  // The source shares the node with the music manager but is not assigned to it here, unlike in
  // BuildSoundManager.
  root.Add<AudioSource>();
  // Copies the whole list of names into the manager.
  root.Add<device::MusicManager>().musicNames = {sounds::kMusic.begin(), sounds::kMusic.end()};
}

void BuildSoundManager(Node& root) {
  auto& manager = root.Add<device::SoundManager>();
  manager.audioSource = root.Add<AudioSource>();
  manager.loadAllSoundsAtStart = true;
}

void BuildAudioListener(Node& root) {
  root.Add<AudioListener>();
  root.Add<device::AudioListenerTarget>();
}

void BuildQualityManager(Node& root) { root.Add<device::QualityManager>(); }

void BuildVibrationManager(Node& root) { root.Add<device::VibrationManager>(); }

void BuildGameSettings(Node& root) { root.Add<device::GameSettings>(); }

void BuildFirebaseManager(Node& root) {
  root.Add<services::FirebaseManager>();
  root.Add<services::FirebaseRemote>();
}

void BuildAttribution(Node& root) {
  // The credentials are read through a callback, so the settings are looked up when it is called,
  // not while the node is being built.
  root.Add<services::AppsFlyerHelper>().readCredentials = [] {
    const ads::AdsSettings& settings = ads::AdsSettings::Instance();
    return services::AppsFlyerHelper::Credentials{settings.AppsFlyerDevKey, settings.AppleAppId};
  };
  root.Add<services::ATTHelper>();
}

}  // namespace ks::content
