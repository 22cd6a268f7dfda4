#include "engine/nav/nav_agent.h"

namespace ks::inline engine {
namespace {

/// A corner this near, in metres, has been reached.
constexpr float kArrivalDistance = 0.25f;

}  // namespace

bool NavAgent::IsOnNavMesh() const {
  return IsActiveAndEnabled() && Navigation::Nearest(GetNode().Position(), reach, agentType);
}

bool NavAgent::SetDestination(Vec3 destination) {
  return IsActiveAndEnabled() &&
         Navigation::FindPath(GetNode().Position(), destination, path_, agentType, reach);
}

Vec3 NavAgent::DesiredVelocity() const {
  const Vec3 position = GetNode().Position();
  for (size_t i = 1; i < path_.corners.size(); ++i) {
    const Vec3 ahead = Flat(path_.corners[i] - position);
    // A fast traveller may have passed the corner since the plan was made.
    const bool passed =
        i + 1 < path_.corners.size() && Dot(ahead, path_.corners[i] - path_.corners[i - 1]) < 0.f;
    if (!passed && Length(ahead) > kArrivalDistance) return Normalized(ahead) * speed;
  }
  return kZero;
}

}  // namespace ks::inline engine
