#pragma once

#include <functional>

#include "engine/engine.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace ks::device {

/// Shows `volume` on the slider, or failing that on the toggle, and reports the player's changes as volumes.
/// False when there is neither.
inline bool BindVolumeControl(Component& owner, Ref<Slider> slider, Ref<Toggle> toggle, float volume,
                              float maxVolume, std::function<void(float)> onChanged) {
  if (slider) {
    slider->maxValue = maxVolume;
    slider->SetValue(volume);
    slider->onValueChanged.Add(owner, std::move(onChanged));
  } else if (toggle) {
    toggle->SetOn(volume != 0.f);
    toggle->onValueChanged.Add(owner,
                               [onChanged, maxVolume](bool isOn) { onChanged(isOn ? maxVolume : 0.f); });
  }
  return slider || toggle;
}

}  // namespace ks::device
