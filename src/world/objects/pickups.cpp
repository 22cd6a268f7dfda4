#include "world/objects/pickups.h"

#include "bike/connector/arcade_bike_control_connecter.h"
#include "bike/effects/vfx_manager.h"
#include "world/seams/gameplay_seam.h"
#include "world/seams/notification_seam.h"

namespace ks::world {

namespace {

constexpr int kCashBursts = 5;

}  // namespace

void ItemCash::DoContact(Rider& /*rider*/) {
  // The node lasts until the end of the frame, in which more of the bike may touch it.
  if (std::exchange(collected_, true)) return;
  (*GameplaySeam::AddSoft)(amount);
  bike::VFXManager::CashCollect(GetNode().Position(), kCashBursts);
  (*NotificationSeam::UpdateCollect)(static_cast<float>(amount), CollectType::Cash);
  onCollected();
  GetNode().Destroy();
}

void ItemNitro::DoContact(Rider& rider) {
  dynamic_cast<bike::ArcadeBikeControlConnecter&>(rider).ActiveSoftBooster(duration, force);
  if (reActiveTime > 0.f) {
    HideFor(GetNode(), reActiveTime);
  } else {
    GetNode().SetActive(false);
  }
  bike::VFXManager::PlayVFX(collectFx, GetNode().Position(), 1);
  onCollected();
}

}  // namespace ks::world
