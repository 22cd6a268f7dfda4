#pragma once

#include "engine/engine.h"

namespace ks::hud {

/// Shows a part of the riding screen while the bike is ridden, once the ride can be seen: every way into a
/// ride, the start of a run or the way back to free ride after any ending, waits for the main camera to
/// settle on its shot, as the chase camera swings round from a result's side-on view to behind the bike, and
/// for the automatic reset to put a thrown rider back on the bike, as after a jump crash. Until then nothing
/// could be done with it, and it would stand over a view that is still on its way. A rider who will not get
/// up by themselves gets it at once, for the reset and repair buttons. A screen that is already up stays up
/// while the camera moves, as when the player changes it during a count-down: taken away at "GO!", it would
/// let go of the fingers on the gas.
class ShownWhileRiding : public Component {
 public:
  Ref<Node> panel;

  void Show();
  void Hide();

 private:
  void OnWake() override { SetEnabled(false); }
  /// Only while waiting.
  void OnUpdate() override;
  static bool IsRiderDown();
  static bool IsCameraOnItsWay();
  bool MustWait() const { return IsRiderDown() || (!panel->IsActiveSelf() && IsCameraOnItsWay()); }
};

}  // namespace ks::hud
