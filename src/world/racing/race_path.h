#pragma once

#include "bike/path/ai_path.h"
#include "world/objects/safe_point.h"

namespace ks::world {

/// A level's path, with its checkpoints as children, in order.
class RacePath : public bike::AIPath {
 public:
  Ref<CheckPoint> lastcheckPoint;
  float runOff =
      0.f;  ///< Metres of the path beyond the finish line, on which riders who are over it slow down.

  /// Also hides every checkpoint but the first.
  void Init() override;
  /// Hangs the finish under the last checkpoint, so that it opens with it. Without one it stays where it is.
  void SetActiveWin(Node& triggerWin) const;
};

}  // namespace ks::world
