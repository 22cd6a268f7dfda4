/*
 * Moves platforms between a start and an end as something tagged stands on them. Both kinds share
 * MoveTo and IsInside. PlatformMoveRig chooses its target afresh on each trigger call, while
 * PlatformMoveTrigger counts down, adopts the bike and travels, until SetDown releases it and
 * sends the platform back.
 */
#include "world/hazards/platforms.h"

#include "foundation/layers.h"

namespace ks::world {

void MovingPlatform::MoveTo(Rigidbody& body, const Node& place) const {
  Tween::CancelTarget(body);
  // Measured from where the platform is now, so turning back midway keeps the speed: at 0.5
  // seconds a metre, 6 metres take 3 seconds and 2 metres take 1.
  const float duration = moveTimeScale * Distance(moveTransform->Position(), place.Position());
  Tween::Value(body.Position(), place.Position(), duration, [&body](Vec3 at) { body.MovePosition(at); })
      .Ease(Ease::Linear)
      .On(Clock::Physics)
      .Target(body)
      .Owner(this);
}

bool MovingPlatform::IsInside(Collider& inner, Collider& outer) {
  const Bounds room = outer.WorldBounds();
  const Bounds box = inner.WorldBounds();
  // Both boxes follow the world's axes, so holding the two extreme corners means holding the whole
  // box.
  return room.Contains(box.min) && room.Contains(box.max);
}

void PlatformMoveRig::OnWake() {
  if (!moveRig) moveRig = GetNode().Get<Rigidbody>();
  if (!moveTransform) moveTransform = GetNode();
  if (!boundCollider) boundCollider = GetNode().Get<BoxCollider>();
}

void PlatformMoveRig::OnTriggerStay(Collider& other) {
  if (other.GetNode().HasTag(tagCollider))
    MoveTo(*moveRig, IsInside(other, *boundCollider) ? *endPosition : *startPosition);
}

void PlatformMoveTrigger::OnWake() {
  if (!platformRB) platformRB = GetNode().GetInParents<Rigidbody>();
  // Depends on platformRB, which must be found first.
  if (!moveTransform) moveTransform = platformRB->GetNode();
  if (!boxCollider) boxCollider = GetNode().Get<BoxCollider>();
  staytimeLeft_ = stayTime;
}

// A fallen rider's hips carry the player's tag too, and adopting them would tear them out of the ragdoll.
bool PlatformMoveTrigger::IsPassenger(Collider& other) const {
  const Node& node = other.GetNode();
  return node.HasTag(tagCollider) && other.AttachedBody() && node.GetLayer() != foundation::layers::kRagdoll;
}

void PlatformMoveTrigger::OnTriggerStay(Collider& other) {
  if (!IsPassenger(other)) return;
  // Being partly off even once restarts the full count. It has to fall below zero, and the lift
  // sets off on the next call.
  if (isMoving_ || !IsInside(other, *boxCollider)) {
    staytimeLeft_ = stayTime;
  } else if (staytimeLeft_ >= 0.f) {
    staytimeLeft_ -= Time::Delta();
  } else {
    isMoving_ = true;
    carried_ = other.AttachedBody();
    // As a child of the platform the bike travels with it; its remaining speed is cleared so that
    // it does not roll on.
    carried_->GetNode().SetParent(platformRB->GetNode());
    carried_->SetVelocity(kZero);
    MoveTo(*platformRB, *endPosition);
  }
}

void PlatformMoveTrigger::OnTriggerExit(Collider& other) {
  if (!IsPassenger(other)) return;
  // A bike that leaves before it was adopted comes through here too, which resets the count.
  SetDown(*other.AttachedBody());
}

// A crash holds the bike still and switches its collider off, which then never leaves the trigger.
void PlatformMoveTrigger::OnFixedUpdate() {
  if (carried_ && carried_->IsKinematic()) SetDown(*carried_);
}

void PlatformMoveTrigger::SetDown(Rigidbody& body) {
  isMoving_ = false;
  staytimeLeft_ = stayTime;
  body.GetNode().SetParent(nullptr);
  carried_ = nullptr;
  MoveTo(*platformRB, *startPosition);
}

void PlatformMoveTrigger::OnDestroy() {
  // An adopted bike is still a child of the platform's node, so it is detached before the platform
  // goes.
  if (carried_) carried_->GetNode().SetParent(nullptr);
}

}  // namespace ks::world
