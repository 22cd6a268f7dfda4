/*
 * Adds listeners to the AudioSystem while they are enabled, and keeps one volume, shared by them
 * all and clamped when it is set.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/core/scalar.h"

namespace ks::inline engine {
namespace {

Global<float> listenerVolume{1.f};

}  // namespace

float AudioListener::Volume() { return *listenerVolume; }

void AudioListener::SetVolume(float volume) { listenerVolume = Clamp01(volume); }

void AudioListener::OnEnable() { UseSystem<AudioSystem>().Add(*this); }

void AudioListener::OnDisable() { UseSystem<AudioSystem>().Remove(*this); }

}  // namespace ks::inline engine
