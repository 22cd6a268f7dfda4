#pragma once

#include "engine/core/signal.h"
#include "foundation/enums.h"

namespace ks::bike {

/// What a bike knows of its rider's missions, which live a floor above it.
class IMissionController {
 public:
  virtual ~IMissionController() = default;

  Signal<foundation::MissionType> OnMissionRequest;  ///< A timed mission has been registered.
  Signal<foundation::MissionType> OnSkipMission;

  /// Once a frame, after the statistics are written.
  virtual void UpdateMission() = 0;
  virtual void ResetMiniMission() = 0;
};

}  // namespace ks::bike
