#pragma once

#include <vector>

#include "engine/physics/internal/contact_reporter.h"
#include "engine/physics/internal/world.h"
#include "engine/scene/system.h"

namespace ks::inline engine {

/// Keeps the scene and the simulation in step.
class PhysicsSystem final : public System {
 public:
  static PhysicsSystem& Get() { return UseSystem<PhysicsSystem>(); }

  sim::World& World() { return world_; }
  /// The world, with every change to the scene in it.
  sim::World& CurrentWorld();
  void Queue(PhysicsComponent& component) { changed_.emplace_back(component); }

 private:
  void OnPhase(Phase phase) override;
  void Step(float dt);
  void BeginStep();
  void CarryPassengers();
  void ShowStep();
  void ShowBlend(float blend);

  sim::World world_;
  ContactReporter reporter_;
  std::vector<Ref<PhysicsComponent>> changed_;
  std::vector<Ref<Rigidbody>> moved_;  ///< In the last step, parents before their children.
  std::vector<sim::Body*> carriers_;
};

}  // namespace ks::inline engine
