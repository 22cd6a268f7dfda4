#pragma once

#include <vector>

#include "engine/engine.h"
#include "foundation/enums.h"
#include "world/racing/race_path.h"

namespace ks::world {

/// On the root of every mission's level, and of the city.
class MissionDataComponent : public Component {
 public:
  foundation::GameMode gameMode = foundation::GameMode::Free;
  Ref<Node> playerSpot;               ///< Optional.
  std::vector<Ref<Node>> otherSpots;  ///< The computer riders' grid, in starting order.
  Ref<RacePath> path;                 ///< Optional.
  Signal<> OnInit;

  Pose GetPlayerPosition(const Pose& fallback) const;
  /// Prepares the race path. The racing manager calls it for every mission.
  void Init();
  /// Hands the first winning finish to the path.
  void InitRace();
};

}  // namespace ks::world
