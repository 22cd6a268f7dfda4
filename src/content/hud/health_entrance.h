#pragma once

#include "engine/engine.h"
#include "engine/ui/fwd.h"

namespace ks::content {

/// The health bar flashes at the first update after it is shown, whatever the health. This keeps it out of
/// sight through that flash and then fades it in, so that it first shows in the colour of the bike's health
/// rather than the red of damage.
class HealthEntrance : public Component {
 public:
  Ref<CanvasGroup> group;
  float fadeTime = 0.2f;  ///< Seconds.

 private:
  void OnEnable() override;
  Routine Appear();
};

}  // namespace ks::content
