/*
 * Makes a new wreck show its bike's health through smoke and rust, and drops its parts when no
 * health is left. Dropped parts leave the wreck's node, so `detachState` records which ones must
 * be destroyed with it.
 */
#include "bike/effects/wreck_effects.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace ks::bike {

void DetachController::DetachAll(float force) {
  detachState.assign(detachItems.size(), true);
  for (const Ref<Collider>& item : detachItems) DetachItem(*item, GetNode().Position(), force);
}

void DetachController::DetachItem(Collider& collider, Vec3 forceCenter, float force) {
  constexpr float kBlastRadius = 10.f;
  Node& part = collider.GetNode();
  Ref<Rigidbody> body = part.Get<Rigidbody>();
  if (!body) body = part.Add<Rigidbody>(defaultItemMass);
  part.SetParent(nullptr);
  if (force > 0.f) body->AddExplosionForce(force, forceCenter, kBlastRadius);
}

void DetachController::OnDestroy() {
  // The list is empty unless `DetachAll` ran. Parts still attached go with the wreck's own node.
  for (size_t i = 0; i < detachState.size(); ++i) {
    if (detachState[i] && detachItems[i]) detachItems[i]->GetNode().Destroy();
  }
}

void BikeDummyVFX::SetHP(float percent) {
  Smoke(percent);
  // Rust grows as health falls: 0.25 health is 0.75 wear.
  Rust(1.f - percent, true);
  if (percent <= 0.f && detachController) detachController->DetachAll(0.f);
}

}  // namespace ks::bike
