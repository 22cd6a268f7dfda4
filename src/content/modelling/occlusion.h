#pragma once

#include <cstdint>
#include <vector>

#include "content/modelling/shape.h"

namespace ks::content {

/// Tells how hemmed in a point of a shape is, by marching rays through a coarse grid of its surface.
class Occlusion {
 public:
  Occlusion(const Shape& shape, float reach);

  /// 0 when nothing lies within reach in front of the point, 1 when it is walled in.
  float At(Vec3 position, Vec3 normal) const;

 private:
  void Mark(const Shape::Face& face);
  /// Outside the grid this is the last cell, which stays empty.
  size_t CellAt(Vec3 position) const;

  float cellSize_ = 0.f;
  int steps_ = 0;
  Vec3 origin_{};
  glm::ivec3 size_{};
  std::vector<uint8_t> filled_;
};

}  // namespace ks::content
