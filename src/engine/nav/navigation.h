#pragma once

#include "engine/nav/nav_mesh.h"
#include "engine/scene/node.h"

namespace ks::inline engine {

inline constexpr int kAnyAgentType = -1;

/// Offers a mesh to one type of agent while it is enabled. The mesh stays where it was baked.
class NavSurface final : public Component {
 public:
  explicit NavSurface(std::shared_ptr<const NavMesh> navMesh = {}, int type = 0)
      : mesh(std::move(navMesh)), agentType(type) {}

  std::shared_ptr<const NavMesh> mesh;
  int agentType;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Queries over the surfaces that are switched on.
class Navigation {
 public:
  /// How far off a surface the ends of a path may lie, in metres.
  static constexpr float kPathReach = 5.f;

  static std::optional<Vec3> Nearest(Vec3 position, float maxDistance, int agentType = kAnyAgentType);
  /// On the first surface that holds both ends. False when the path is invalid.
  static bool FindPath(Vec3 from, Vec3 to, NavPath& path, int agentType = kAnyAgentType,
                       float reach = kPathReach);
};

}  // namespace ks::inline engine
