#pragma once

#include "engine/engine.h"

namespace ks::hud {

/// Shows a part of the riding screen while the bike is ridden. A ride that begins with the player's rider
/// lying in the road, as the way back to free ride after a run that ended in a crash, shows it only once the
/// automatic reset has put the rider back on the bike: until then nothing could be done with it, and it
/// would stand over the thrown rider. A rider who will not get up by themselves gets it at once, for the
/// reset and repair buttons.
class ShownWhileRiding : public Component {
 public:
  Ref<Node> panel;

  void Show();
  void Hide();

 private:
  void OnWake() override { SetEnabled(false); }
  /// Only while waiting for the rider.
  void OnUpdate() override;
  static bool IsRiderDown();
};

}  // namespace ks::hud
