#pragma once

#include "content/city/layout.h"

/// The land between the streets.
namespace ks::content::city {

enum class LandUse { Buildings, Park, Square, Containers };

/// One square of the street grid, behind its pavements.
struct Cell {
  static constexpr float kSize = kPitch - 2.f * kFrontage;

  Vec3 centre;  ///< At the kerb's height.
  District district;
  LandUse use;
};

/// All 8 by 8, the four that the ring road cuts across included.
std::vector<Cell> Cells();
Cell CellAt(Vec3 position);

/// Land that streets enclose: mostly one cell, but more where a street is left out.
struct Block {
  std::vector<Path> sides;  ///< Centre lines, each with the block on its right.
  bool isCoast = false;     ///< The land outside the ring road.

  /// The block's edge at `offset` metres from the centre lines, at height `y`, with its corners rounded.
  /// Every offset up to `kFrontage` gives equally many points.
  Path Edge(float offset, float y) const;
  Cell FirstCell() const;
};

std::vector<Block> Blocks();

}  // namespace ks::content::city
