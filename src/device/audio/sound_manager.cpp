/*
 * Looks effects up by name in a map of loaded clips and plays them at the saved volume. Play loads
 * a missing clip on demand and hands it to PlayTemp, which takes an idle source from the pool or
 * falls back to PlayClip and a node of its own. The map and the pool are globals rather than
 * members, so the static operations share them. The volume is read when an effect starts, so a
 * later change does not reach one-shots through their arguments.
 */
#include "device/audio/sound_manager.h"

#include <map>

#include "device/audio/volume_control.h"
#include "engine/storage/preferences.h"

namespace ks::device {
namespace {

constexpr std::string_view kVolumeKey = "SoundManager";

Global<std::map<std::string, SoundManager::Clip>> allSounds;
Global<std::vector<Ref<AudioSource>>> soundObjList;

// The new node hangs under the manager when there is one, and is created without a parent
// otherwise.
AudioSource& MakeSoundObj(std::string name) {
  const Ref<SoundManager> manager = *SoundManager::instance;
  Node& node = manager ? manager->GetNode().AddChild(std::move(name)) : Node::Create(std::move(name));
  return node.Add<AudioSource>();
}

/// A silent source of the pool, for preference one that holds this clip.
Ref<AudioSource> FreeSource(const SoundManager::Clip& clip) {
  Ref<AudioSource> firstFree;
  for (const Ref<AudioSource>& source : *soundObjList) {
    // Empty entries and busy sources are passed over. The first idle source is only remembered,
    // since a later one may already hold the clip.
    if (!source || source->IsPlaying()) continue;
    if (source->Clip() == clip) return source;
    if (!firstFree) firstFree = source;
  }
  return firstFree;
}

}  // namespace

void SoundManager::OnStart() {
  if (loadAllSoundsAtStart) {
    LoadAllSounds();
    InitSoundObjTempList();
  }
  // Without a saved value maxVolume is used, and the clamp turns a stored 1.4 into 1. This comes
  // before the binding below, which shows Volume() on the control.
  SetVolume(Clamp01(Preferences::GetFloat(kVolumeKey, maxVolume)));
  if (!BindVolumeControl(*this, soundSlider, soundToogle, Volume(), maxVolume, &SetVolume))
    Log::Warning("[SoundManager] volumeSlider or soundToggle NOT FOUND!");
  if (defaultClip && audioSource) {
    audioSource->SetClip(defaultClip);
    audioSource->volume = Volume();
  }
}

void SoundManager::SetVolume(float volume) {
  // The exchange stores the new volume and yields the old one, so setting 0.5 twice saves and
  // signals once. The sample further down is still handled on the second call.
  if (std::exchange(*volume_, volume) != volume) {
    Preferences::SetFloat(kVolumeKey, volume);
    (*OnVolumeChanged)(volume);
    Preferences::Save();
  }
  if (!instance || !instance->defaultClip || !instance->audioSource) return;
  AudioSource& sample = *instance->audioSource;
  sample.volume = volume;
  // A sample that is still sounding only gets the new volume, so a run of slider changes does not
  // restart it.
  if (!sample.IsPlaying()) sample.Play();
}

void SoundManager::LoadAllSounds(std::string_view path) {
  if (path.empty()) {
    if (!instance) return;
    path = instance->soundPath;
  }
  const std::vector<Clip> clips = AudioClip::LoadFolder(path);
  if (clips.empty()) Log::Error("[LoadAllSounds] {} is not correct!?", path);
  // emplace keeps the clip already stored under a name, so loading a folder again replaces
  // nothing.
  for (const Clip& clip : clips) allSounds->emplace(clip->Name(), clip);
}

void SoundManager::InitSoundObjTempList() {
  // Appends to the shared pool: two calls with a size of 10 leave 20 sources.
  for (int i = 0; i < soundObjTempList; ++i) soundObjList->emplace_back(MakeSoundObj("SoundObj"));
}

void SoundManager::Play(const std::string& fileName) {
  if (fileName.empty() || !instance || !(Volume() > 0.f)) return;
  // A miss loads, for example, "Sounds/sfx_click". A failed load is not remembered, so the next
  // call for that name tries again.
  if (!allSounds->contains(fileName)) {
    if (const Clip clip = Resources::Load<AudioClip>(instance->soundPath + "/" + fileName))
      allSounds->emplace(fileName, clip);
  }
  if (const auto known = allSounds->find(fileName); known != allSounds->end()) return PlayTemp(known->second);
  Log::Warning(
      "{} There is no sound file with the name [{}] in any of the Resources folders.\n Check that the "
      "spelling of "
      "the fileName (without the extension) is correct or if the file exists in under a Resources folder",
      TAG(), fileName);
}

void SoundManager::PlayTemp(const Clip& clip, bool setPos, Vec3 pos) {
  const Ref<AudioSource> source = FreeSource(clip);
  if (!source) return PlayClip(clip);
  if (setPos) source->GetNode().SetPosition(pos);
  source->PlayOneShot(clip, Volume());
}

void SoundManager::PlayClip(const Clip& clip, bool setPos, Vec3 pos, float maxDistance, float minDistance) {
  if (!clip) return;
  AudioSource& source = MakeSoundObj("TempAudio - " + clip->Name());
  if (setPos) source.GetNode().SetPosition(pos);
  source.maxDistance = maxDistance;
  source.minDistance = minDistance;
  source.PlayOneShot(clip, Volume());
  // The delay equals the clip's length, because destroying the node at once would cut the sound
  // off.
  source.GetNode().Destroy(clip->Length());
}

void SoundManager::ToggleSound(bool isOn) {
  if (isOn) Play("sfx_click");
}

void SoundManager::TestComboSound() {
  // The names come from the map itself, so Play finds them and inserts nothing while this loop
  // walks it.
  for (const auto& [name, clip] : *allSounds) Play(name);
}

}  // namespace ks::device
