/*
 * Enabled surfaces enter themselves in one shared list, and queries go through it in the order of
 * enabling. Nearest compares all that serve the agent type, while FindPath stops at the first that
 * yields a path, even a partial one.
 */
#include "engine/nav/navigation.h"

#include "engine/core/global.h"

namespace ks::inline engine {
namespace {

Global<std::vector<Ref<NavSurface>>> surfaces;

bool Serves(const NavSurface& surface, int agentType) {
  return surface.mesh && (agentType == kAnyAgentType || agentType == surface.agentType);
}

}  // namespace

void NavSurface::OnEnable() { surfaces->emplace_back(this); }

void NavSurface::OnDisable() { std::erase(*surfaces, this); }

std::optional<Vec3> Navigation::Nearest(Vec3 position, float maxDistance, int agentType) {
  std::optional<Vec3> nearest;
  for (const Ref<NavSurface>& surface : *surfaces) {
    if (!Serves(*surface, agentType)) continue;
    if (const auto point = surface->mesh->Nearest(position, maxDistance)) {
      nearest = point;
      // Later surfaces need only look as far as the best point so far.
      maxDistance = Distance(*point, position);
    }
  }
  return nearest;
}

bool Navigation::FindPath(Vec3 from, Vec3 to, NavPath& path, int agentType, float reach) {
  // Needed for when no surface serves the agent and no mesh resets the path.
  path.status = NavPathStatus::Invalid;
  path.corners.clear();
  return std::ranges::any_of(*surfaces, [&](const Ref<NavSurface>& surface) {
    return Serves(*surface, agentType) && surface->mesh->FindPath(from, to, reach, path);
  });
}

}  // namespace ks::inline engine
