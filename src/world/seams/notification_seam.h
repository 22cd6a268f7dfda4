#pragma once

#include <memory>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/global.h"
#include "engine/core/signal.h"

namespace ks::world {

class MiniMission;

/// Which icon the collect toast shows.
KS_ENUM(CollectType, None, Cash, Time);

/// What missions and pickups tell the riding interface. Unheard, nothing shows.
struct NotificationSeam {
  /// On every frame of a trick, and once when it ends.
  static inline Global<Signal<const std::shared_ptr<MiniMission>&>> UpdateMiniMissionNotification;
  static inline Global<Signal<const std::shared_ptr<MiniMission>&>> StopUpdateMiniMissionNotification;

  /// An amount that adds up in the toast.
  static inline Global<Signal<float, CollectType>> UpdateCollect;
  static inline Global<Signal<const std::string& /*value*/, const std::string& /*description*/, CollectType>>
      UpdateCollectText;

  /// The bar that fills while the player waits in a zone: show it with this title, and fill it from 0 to 1.
  static inline Global<Signal<const std::string&, float>> ShowProcess;
  static inline Global<Signal<>> HideProcess;
};

}  // namespace ks::world
