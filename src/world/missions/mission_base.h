#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "foundation/enums.h"
#include "world/rider.h"

namespace ks::world {

/// Watches one rider and ends with a result. Always made with `std::make_shared`: a mission keeps itself
/// alive while it announces a result, whatever the handlers drop.
class MissionBase : public Object, public std::enable_shared_from_this<MissionBase> {
 public:
  std::string name;  ///< Of its type.
  foundation::GameMode gameMode = foundation::GameMode::Free;
  foundation::MissionType missionType;
  foundation::MissionStatus status = foundation::MissionStatus::Undefined;
  bool removeOnFinish = false;
  bool updatePerFrame = true;
  std::string description;
  RiderRef controller;

  MissionBase(const MissionBase&) = delete;
  MissionBase& operator=(const MissionBase&) = delete;

  bool IsFisnish() const { return status > foundation::MissionStatus::Doing; }
  /// One step, unless it is finished.
  void Update() {
    if (!IsFisnish()) MissionUpdate();
  }

  virtual void MissionUpdate() = 0;
  virtual void SetResult(foundation::MissionStatus outcome) = 0;
  virtual void Reset() = 0;
  /// Just before its controller drops it unfinished.
  virtual void Skip() {}

 protected:
  MissionBase(foundation::MissionType type, RiderRef rider)
      : name(ToText(type)), missionType(type), controller(rider) {}
};

}  // namespace ks::world
