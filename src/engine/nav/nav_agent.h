#pragma once

#include "engine/nav/navigation.h"

namespace ks::inline engine {

/// Says which way to go to reach a destination. It never moves its node: put that wherever the traveller is.
class NavAgent final : public Component {
 public:
  explicit NavAgent(int type = 0) : agentType(type) {}

  int agentType;
  float speed = 3.5f;  ///< The length of the desired velocity.
  float reach = 10.f;  ///< How far off a surface it and its destination may be, in metres.

  /// False while it is disabled.
  bool IsOnNavMesh() const;
  /// Plans from where the node is now. False, with no way left to follow, when there is none.
  bool SetDestination(Vec3 destination);
  /// From where the node is now towards the next corner of the last plan; zero without one, or on arrival.
  Vec3 DesiredVelocity() const;

 private:
  void OnDisable() override { path_.corners.clear(); }

  NavPath path_;
};

}  // namespace ks::inline engine
