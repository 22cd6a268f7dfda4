#pragma once

#include <span>
#include <string>

#include "engine/core/mesh_data.h"
#include "engine/core/result.h"

namespace ks::inline engine {

/// Who is to travel on a navigation mesh, and how finely it is made. Metres and degrees.
struct NavBakeSettings {
  float agentRadius = 1.f;  ///< Kept clear of walls and drops.
  float agentHeight = 2.f;
  float maxStep = 0.4f;
  float maxSlope = 40.f;
  float cellSize = 0.5f;
  float cellHeight = 0.1f;
  /// When not empty, only the ground that can be reached from one of these points is kept: no roofs, no
  /// islands.
  std::vector<Vec3> seeds;
};

/// An upright box in which nothing is walkable, such as the inside of a building.
struct NavBlock {
  Vec3 center;
  Vec3 size;
  float yaw = 0.f;
};

/// Makes the bytes that NavMesh::Load reads, from triangles in world space. A city takes seconds: do it in a
/// baker.
Result<std::string> BakeNavMesh(const MeshData& ground, std::span<const NavBlock> blocks = {},
                                const NavBakeSettings& settings = {});

}  // namespace ks::inline engine
