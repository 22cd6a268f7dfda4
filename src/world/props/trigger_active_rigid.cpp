/*
 * Keeps a prop asleep until the player comes near, then lets a hit bring it down. Prepare wires up
 * the prop, the trigger and the relay; the trigger's events go to ActiveRigid, and the relay's
 * collision goes to OnImpact. That sets isImpacted, after which leaving the trigger no longer puts
 * the prop to sleep.
 */
#include "world/props/trigger_active_rigid.h"

#include "foundation/layers.h"

namespace ks::world {
namespace {

using foundation::tags::kPlayer;

constexpr float kSecondsUntilRemoved = 10.f;

}  // namespace

void TriggerActiveRigid::Prepare() {
  if (!target) target = GetNode().Parent();
  if (!targetCollider) targetCollider = target->Get<Collider>();
  if (!activeCollider) activeCollider = GetNode().Get<Collider>();
  activeCollider->isTrigger = true;
  activeCollider->SetEnabled(true);
  target->GetOrAdd<TriggerActiveRigidOnCollisionEnter>().triggerActiveRigid = this;

  if (!body) body = target->Get<Rigidbody>();
  if (body) {
    // ActiveRigid writes this mass to the body on every wake, so a mass already set on the prop
    // has to be saved here.
    mass = body->mass;
    body->SetKinematic(true);
    body->SetDetectCollisions(false);
    Log::Warning("Please remove Rigidbody in {} to improve Performance", target->Name());
  }
  for (const Ref<Node>& part : interactiveGameOjects) part->SetActive(false);
  if (interactiveColliders.empty())
    interactiveColliders = target->GetAllInChildren<Collider>(Search::IncludeInactive);
  // The search below the prop can find the trigger as well. Left in the list, it would be disabled
  // with the rest and could not wake the prop.
  std::erase(interactiveColliders, activeCollider);

  const auto putToSleep = [](const Ref<Collider>& collider) {
    collider->isTrigger = false;
    collider->SetEnabled(false);
    if (const auto mesh = collider.As<MeshCollider>()) mesh->convex = true;
  };
  putToSleep(targetCollider);
  std::ranges::for_each(interactiveColliders, putToSleep);
}

void TriggerActiveRigid::ActiveRigid(bool active) {
  targetCollider->SetEnabled(active);
  if (!body) body = target->GetOrAdd<Rigidbody>();
  body->SetDetectCollisions(active);
  body->SetKinematic(!active);
  // A prop that is awake but not yet hit hangs in place without gravity. After the hit, a further
  // wake leaves gravity on.
  body->SetUseGravity(isImpacted);
  body->mass = mass;
  body->interpolate = true;
}

void TriggerActiveRigid::OnImpact(const Collision& collision) {
  if (!IsPlayer(*collision.collider)) return;
  if (body) body->SetUseGravity(true);
  if (std::exchange(isImpacted, true)) return;

  // Each part is tried separately, so one that throws does not stop the others from appearing or
  // the prop from being removed.
  const auto attempt = [this](const auto& work) {
    try {
      work();
    } catch (const std::exception& failure) {
      Log::Error("{} ---- {}", GetNode().Name(), failure.what());
    }
  };
  for (const Ref<Node>& part : interactiveGameOjects) attempt([&] { part->SetActive(true); });
  for (const Ref<Collider>& collider : interactiveColliders) attempt([&] { collider->SetEnabled(true); });
  target->Destroy(kSecondsUntilRemoved);
}

bool TriggerActiveRigid::IsPlayer(const Collider& other) {
  const Ref<Rigidbody> owner = other.AttachedBody();
  // A collider without the tag still counts when the body it belongs to has it.
  return other.GetNode().HasTag(kPlayer) || (owner && owner->GetNode().HasTag(kPlayer));
}

void TriggerActiveRigid::OnTriggerEnter(Collider& other) {
  // Another prop's trigger can only wake this one; leaving puts it to sleep for the player alone.
  if (IsPlayer(other) || (activeByOtherTrigger && other.GetNode().Get<TriggerActiveRigid>()))
    ActiveRigid(true);
}

void TriggerActiveRigid::OnTriggerExit(Collider& other) {
  if (!isImpacted && IsPlayer(other)) ActiveRigid(false);
}

void TriggerActiveRigidOnCollisionEnter::OnCollisionEnter(const Collision& collision) {
  if (!collision.collider->GetNode().HasTag(kPlayer)) return;
  if (triggerActiveRigid) triggerActiveRigid->OnImpact(collision);
  SetEnabled(false);
}

}  // namespace ks::world
