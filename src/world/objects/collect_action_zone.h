#pragma once

#include "foundation/enums.h"
#include "world/objects/contact_object.h"

namespace ks::world {

/// Acts once a rider has stayed in it long enough.
class CollectActionZone : public ContactObject {
 public:
  float timeAccept = 5.f;  ///< Seconds of game time.
  std::string prefixLoadingText = "MISSION ACCEPTING IN";
  bool showLoading = false;

  void DoContact(Rider& rider) override;

 protected:
  virtual void Init() {}
  virtual void OnEnter(Rider& /*rider*/) {}
  /// The wait was interrupted.
  virtual void OnExit(Rider& /*rider*/) {}
  virtual void DoAction(Rider& /*rider*/) {}

  void OnStart() override { Init(); }

 private:
  void OnDisable() override;
  void OnTriggerExit(Collider& other) override;
  Routine IECountdown(RiderRef rider);

  std::optional<RoutineHandle> countdown_;
  RiderRef controller_;
};

/// The way into the garage.
class GaragePoint : public CollectActionZone {
 private:
  void DoAction(Rider& rider) override;
};

}  // namespace ks::world
