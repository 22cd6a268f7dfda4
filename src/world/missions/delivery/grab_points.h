#pragma once

#include "world/objects/collect_action_zone.h"

namespace ks::world {

class MissionController;

/// Counts one drop-off. The passenger stays on the bike.
class GrabDropOffPoint : public CollectActionZone {
 public:
  Ref<Node> dropOffPosition;
  Ref<Node> nextPoint;  ///< Opened after this one; author it inactive.
  Ref<Node> passenger;
  Signal<> OnComplete;  ///< At the last drop-off.
  float bonusTime = 0.f;
  Signal<> OnDoAction;

  void Active(Ref<Node> arriving);

 private:
  void DoAction(Rider& rider) override;
};

/// Where the passenger waits: any rider of the catalogue but the player's own. It takes them with it when it
/// is destroyed, wherever they are by then.
class GrabPickupPoint : public CollectActionZone {
 public:
  Ref<Node> characterPosition;
  Ref<GrabDropOffPoint> dropOffPoint;
  Ref<Node> passenger;
  Signal<> OnDoAction;

 private:
  void OnStart() override;
  void OnDestroy() override { DestroyPassenger(); }
  void DoAction(Rider& rider) override;

  void PlacePassenger();
  void SeatPassenger(Rider& rider);
  void OnSkipMission(foundation::MissionType type);
  void DestroyPassenger();
};

}  // namespace ks::world
