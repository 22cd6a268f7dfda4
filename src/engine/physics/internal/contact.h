#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/internal/pair_list.h"

namespace ks::inline engine::sim {

/// Two solid colliders and the points at which they meet.
struct Contact : Pair {
  using Pair::Pair;

  /// Looks along this step's way for a first impact. Free bodies are then told to advance to it. A jointed
  /// body cannot move apart from its neighbours, so it keeps the impact as a point that the solver may just
  /// reach.
  void Anticipate();
  /// Renews the points. `ground` stands in for the body that scenery does not have.
  void Update(btRigidBody& ground, std::vector<Touch>& scratch);

  btPersistentManifold manifold{nullptr, nullptr, 0, kContactGap, BT_LARGE_FLOAT};
  btVector3 relativeVelocity{0, 0, 0};  ///< Of `b` as seen from `a`, before the solve.

 private:
  void AddPoint(const Touch& touch);

  std::optional<Touch> expected_;
};

/// Motion that a surface can take without a sweep, in metres a step.
inline constexpr float kHarmlessDepth = 0.02f;

}  // namespace ks::inline engine::sim
