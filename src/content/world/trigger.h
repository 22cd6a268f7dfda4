#pragma once

#include "device/audio/sound_manager.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "foundation/layers.h"

namespace ks::content {

/// Makes the node a trigger that only bikes and fallen riders set off. Add it after the node's children, or
/// they take its layer.
template <class Collider, class... Args>
void AddTrigger(Node& node, Args... shape) {
  node.SetLayer(foundation::layers::kTrigger);
  node.Add<Collider>(shape...).isTrigger = true;
}

/// `sound` is one of content/sound/sounds.h.
inline void PlayOn(Signal<>& signal, std::string_view sound) {
  signal.Add([sound] { device::SoundManager::Play(std::string(sound.substr(sound.find('/') + 1))); });
}

}  // namespace ks::content
