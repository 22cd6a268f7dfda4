/*
 * Switches a group of props between frozen and physical as the player enters and leaves a trigger.
 * Each prop reports its first collision to the group, and once the count reaches the group's size,
 * leaving no longer freezes them.
 */
#include "world/props/trigger_active_multi_rigid.h"

#include "foundation/layers.h"

namespace ks::world {

void TriggerActiveMultiItem::OnCollisionEnter(const Collision& collision) {
  // A prop that bounces several times still adds only one to the group's count.
  if (std::exchange(isImpacted, true)) return;
  SetUseGravity(true);
  if (collisionAction) collisionAction(collision);
}

void TriggerActiveMultiRigid::ActiveRigid(bool active) {
  if (rigidbodies.empty()) AddRigids();
  for (const auto& member : rigidbodies) {
    if (!member) continue;
    member->SetIsKinematic(!active);
    member->SetDetectCollisions(active);
    member->SetMass(mass);
    // Assigning replaces the callback of an earlier entry, so coming back does not count a hit
    // twice.
    member->collisionAction = [self = Ref(this)](const Collision&) {
      if (self) self->CountImpact();
    };
  }
}

void TriggerActiveMultiRigid::AddRigids() {
  if (targets.empty()) targets = GetNode().CopyChildren();
  for (const Ref<Node>& target : targets) {
    if (!target) continue;
    TriggerActiveMultiItem& member = target->GetOrAdd<TriggerActiveMultiItem>();
    member.isImpacted = false;
    member.rig = target->GetOrAdd<Rigidbody>();
    member.rig->interpolate = true;
    member.SetUseGravity(false);
    rigidbodies.emplace_back(member);
  }
}

void TriggerActiveMultiRigid::CountImpact() {
  // With four props, the fourth one's first hit sets the flag.
  if (++itemImpactCount >= std::ssize(rigidbodies)) isImpacted = true;
}

void TriggerActiveMultiRigid::OnTriggerEnter(Collider& other) {
  if (other.GetNode().HasTag(foundation::tags::kPlayer)) ActiveRigid(true);
}

void TriggerActiveMultiRigid::OnTriggerExit(Collider& other) {
  if (!isImpacted && other.GetNode().HasTag(foundation::tags::kPlayer)) ActiveRigid(false);
}

}  // namespace ks::world
