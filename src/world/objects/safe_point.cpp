/*
 * Moves a rider's teleport point on contact, and opens a chain of check points one by one. The
 * marker, the next link and the signal answer to the player alone.
 */
#include "world/objects/safe_point.h"

#include "bike/character/character_controller.h"
#include "world/seams/gameplay_seam.h"

namespace ks::world {

namespace {

constexpr float kMarkerAbsence = 2.f;  // Real seconds.

}  // namespace

void SafePoint::OnWake() {
  if (onlyShowOnFreeState) GameplaySeam::ShowOnlyInFreeRide(*this);
}

void SafePoint::OnEnable() {
  if (renderObject) renderObject->SetActive(true);
}

void SafePoint::DoContact(Rider& rider) {
  rider.SetTeleportPoint(GetNode().Position() + offset, GetNode().GetRotation());
  if (rider.VehicleStats().isPlayer && renderObject) HideFor(*renderObject, kMarkerAbsence);
}

void CheckPoint::OnEnable() {
  // With links A, B and C, touching A shows B, and B hides C again as it is enabled.
  if (activeNextPoint) activeNextPoint->GetNode().SetActive(false);
}

void CheckPoint::DoContact(Rider& rider) {
  SafePoint::DoContact(rider);
  if (!rider.VehicleStats().isPlayer) return;
  if (activeNextPoint) activeNextPoint->GetNode().SetActive(true);
  OnContact();
}

}  // namespace ks::world
