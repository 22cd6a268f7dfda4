#include "engine/physics/internal/physics_system.h"

#include "engine/core/time.h"

namespace ks::inline engine {

void PhysicsComponent::MarkChanged() {
  if (changed_ || !IsActiveAndEnabled()) return;
  changed_ = true;
  PhysicsSystem::Get().Queue(*this);
}

sim::World& PhysicsSystem::CurrentWorld() {
  if (changed_.empty()) return world_;
  for (size_t i = 0; i < changed_.size(); ++i) {
    PhysicsComponent* const component = changed_[i].Get();
    if (!component) continue;
    component->changed_ = false;
    if (component->IsActiveAndEnabled()) component->CatchUp();
  }
  changed_.clear();
  world_.BalanceTrees();
  return world_;
}

void PhysicsSystem::OnPhase(Phase phase) {
  if (phase == Phase::PhysicsStep) Step(Time::FixedDelta());
  if (phase == Phase::AfterPhysics) ShowBlend(Time::FixedBlend());
}

void PhysicsSystem::Step(float dt) {
  BeginStep();
  CarryPassengers();
  world_.Step(dt);
  ShowStep();
  reporter_.Collect(world_);
  world_.Settle(dt);
  reporter_.Deliver();
}

void PhysicsSystem::BeginStep() {
  // A body that does not move again must not be left half way through its last step.
  ShowBlend(1.f);
  for (const Ref<Rigidbody>& body : moved_)
    if (body) body->beforeStep_ = body->SimulatedPose();
  for (const sim::Body* body : world_.AwakeBodies()) body->owner->CopySettings();
}

void PhysicsSystem::CarryPassengers() {
  // By index: moving a body may wake others.
  for (size_t i = 0; i < world_.AwakeBodies().size(); ++i) {
    Rigidbody& body = *world_.AwakeBodies()[i]->owner;
    if (body.RideCarrier()) carriers_.push_back(body.carrier_->body_.get());
  }
  // A carrier arrives with its passengers. If it travelled in the step too, its floor would drag them a
  // second time.
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): only a body with a target carries others.
  for (sim::Body* carrier : carriers_) world_.Teleport(*carrier, *carrier->target);
  carriers_.clear();
}

void PhysicsSystem::ShowStep() {
  moved_.clear();
  for (const sim::Body* body : world_.AwakeBodies()) {
    if (body->kinematic && !body->reachedTarget) continue;
    const auto deeper = std::ranges::upper_bound(moved_, body->owner->depth_, {},
                                                 [](const Ref<Rigidbody>& other) { return other->depth_; });
    moved_.emplace(deeper, body->owner);
  }
  for (const Ref<Rigidbody>& body : moved_) body->Show(1.f);
}

void PhysicsSystem::ShowBlend(float blend) {
  CurrentWorld();
  for (const Ref<Rigidbody>& body : moved_)
    if (body && body->placed_ && (body->interpolate || body->carrier_))
      body->Show(body->interpolate ? blend : 1.f);
}

}  // namespace ks::inline engine
