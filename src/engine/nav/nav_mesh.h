#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/result.h"

namespace ks::inline engine {

enum class NavPathStatus {
  Invalid,  ///< An end is not on the mesh.
  Partial,  ///< It ends as near to the target as one can get.
  Complete,
};

/// Keep one and pass it again: a query then allocates nothing.
struct NavPath {
  NavPathStatus status = NavPathStatus::Invalid;
  std::vector<Vec3> corners;  ///< From the start to the end, both included.
};

/// Baked walkable ground, in world space. Game code asks Navigation, which knows which meshes are switched
/// on.
class NavMesh {
 public:
  /// From the bytes of BakeNavMesh.
  static Result<std::shared_ptr<NavMesh>> Load(std::string_view bytes);

  NavMesh();
  ~NavMesh();

  /// The nearest point in all three dimensions.
  std::optional<Vec3> Nearest(Vec3 position, float maxDistance) const;
  /// The ends may lie up to `reach` metres off the mesh. False when the path is invalid.
  bool FindPath(Vec3 from, Vec3 to, float reach, NavPath& path) const;

 private:
  struct Data;
  std::unique_ptr<Data> data_;
};

}  // namespace ks::inline engine
