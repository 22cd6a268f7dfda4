/*
 * Estimates how far a shape blocks the surroundings of a surface point. The constructor marks the
 * grid cells that the faces pass through, and At then marches rays over that grid, giving 0 in the
 * open and up to 1 when enclosed.
 */
#include "content/modelling/occlusion.h"

#include <algorithm>

namespace ks::content {
namespace {

constexpr float kCellsPerReach = 8.f;
constexpr float kMostCellsPerSide = 200.f;
constexpr int kRays = 24;

/// Directions spread evenly over the sphere, along a golden spiral.
const std::array<Vec3, kRays>& Rays() {
  static const auto rays = [] {
    constexpr float kGoldenAngle = 137.508f;
    std::array<Vec3, kRays> spread{};
    for (int i = 0; i < kRays; ++i) {
      // Takes the middle of each of 24 equal bands, from 0.958 down to -0.958, so no ray sits on a
      // pole.
      const float y = 1.f - Fraction(2 * i + 1, kRays);
      const Vec2 around = OnCircle(kGoldenAngle * static_cast<float>(i)) * std::sqrt(1.f - y * y);
      spread[i] = {around.x, y, around.y};
    }
    return spread;
  }();
  return rays;
}

}  // namespace

Occlusion::Occlusion(const Shape& shape, float reach) : origin_(shape.Min()) {
  const Vec3 extent = shape.Max() - origin_;
  // Large shapes get coarser cells to bound the grid. With reach 1, an extent of 10 gives cells of
  // 0.125 and 8 steps; an extent of 100 gives 0.5 and 2.
  cellSize_ = std::max(reach / kCellsPerReach, std::max({extent.x, extent.y, extent.z}) / kMostCellsPerSide);
  steps_ = std::max(static_cast<int>(reach / cellSize_), 1);
  size_ = glm::ivec3{extent / cellSize_} + 1;
  // The extra last cell stands for everywhere outside. It is cleared after marking, in case
  // rounding put a sample there.
  filled_.resize(static_cast<size_t>(size_.x) * size_.y * size_.z + 1);
  for (const Shape::Face& face : shape.faces) Mark(face);
  filled_.back() = 0;
}

float Occlusion::At(Vec3 position, Vec3 normal) const {
  // Rays start clear of the cells that the point's own face fills.
  const Vec3 start = position + normal * (cellSize_ * 1.5f);
  float blocked = 0.f;
  float total = 0.f;
  for (const Vec3& ray : Rays()) {
    const float weight = glm::dot(ray, normal);
    // Skips rays that point behind the surface or graze it.
    if (weight < 0.15f) continue;
    total += weight;
    for (int step = 0; step < steps_; ++step) {
      if (filled_[CellAt(start + ray * (cellSize_ * static_cast<float>(step + 1)))] == 0) continue;
      // Nearer hits count for more: all of the weight at the first step, 0.5625 of it at the last
      // of 8.
      blocked += weight * (1.f - 0.5f * Fraction(step, steps_));
      break;
    }
  }
  return total > 0.f ? blocked / total : 0.f;
}

void Occlusion::Mark(const Shape::Face& face) {
  const Vec3 a = face.corners[0].position;
  const Vec3 b = face.corners[1].position;
  const Vec3 c = face.corners[2].position;
  const auto samples = [this](Vec3 from, Vec3 to) {
    // Keeps samples closer together than a cell, and returns at least 1 even for a face without
    // size.
    return static_cast<int>(glm::distance(from, to) / cellSize_ * 1.4f) + 1;
  };
  const int rows = std::max(samples(a, b), samples(a, c));
  for (int row = 0; row <= rows; ++row) {
    const Vec3 from = glm::mix(a, b, Fraction(row, rows));
    const Vec3 to = glm::mix(a, c, Fraction(row, rows));
    const int columns = samples(from, to);
    for (int column = 0; column <= columns; ++column)
      filled_[CellAt(glm::mix(from, to, Fraction(column, columns)))] = 1;
  }
}

size_t Occlusion::CellAt(Vec3 position) const {
  const Vec3 at = (position - origin_) / cellSize_;
  const glm::ivec3 cell{at};
  // Tests `at` for negatives because the cast truncates towards zero, which would turn -0.4 into
  // cell 0.
  const bool outside =
      at.x < 0.f || at.y < 0.f || at.z < 0.f || cell.x >= size_.x || cell.y >= size_.y || cell.z >= size_.z;
  return outside ? filled_.size() - 1 : (static_cast<size_t>(cell.z) * size_.y + cell.y) * size_.x + cell.x;
}

}  // namespace ks::content
