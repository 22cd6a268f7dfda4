/*
 * Moves values to a target like a critically damped spring, either with a velocity carried between
 * calls or from rest, and makes gradient noise by blending tilted planes at the corners of a grid
 * cell. Nothing is stored here, so equal inputs give equal results.
 */
#include "engine/core/scalar.h"

#include <cstdint>

namespace ks::inline engine {
namespace {

/// The height at offset (x, y) of a plane through a lattice point, tilted one of eight ways.
float LatticeSlope(int cellX, int cellY, float x, float y) {
  // Unsigned arithmetic wraps, so negative cells and overflow are well defined.
  uint32_t hash = static_cast<uint32_t>(cellX) * 0x9e3779b1u ^ static_cast<uint32_t>(cellY) * 0x85ebca77u;
  hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
  constexpr float kDiagonal = 0.70710678f;
  constexpr float kCosines[8] = {1.f, kDiagonal, 0.f, -kDiagonal, -1.f, -kDiagonal, 0.f, kDiagonal};
  const uint32_t way = hash >> 29;
  // The sine is the cosine a quarter turn back, which is six places on in a table of eight.
  return kCosines[way] * x + kCosines[(way + 6) % 8] * y;
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  if (deltaTime <= 0.f) return current;
  smoothTime = std::max(smoothTime, 1e-4f);
  const float stiffness = 2.f / smoothTime;
  const float decay = std::exp(-stiffness * deltaTime);
  // Limits speed by pulling the goal closer: at a top speed of 10 and a smooth time of 0.5, the
  // spring aims at most 5 away.
  const float offset = Clamp(current - target, -maxSpeed * smoothTime, maxSpeed * smoothTime);
  const float drift = (velocity + stiffness * offset) * deltaTime;
  velocity = (velocity - stiffness * drift) * decay;
  const float next = current - offset + (offset + drift) * decay;
  // The product is positive only once `next` has passed the target; the spring then stops there.
  if ((target - current) * (next - target) <= 0.f) return next;
  velocity = 0.f;
  return target;
}

float SmoothDampFromRest(float current, float target, float smoothTime, float deltaTime) {
  constexpr float kShortestSmoothTime = 1e-4f;
  const float stiffness = 2.f / std::max(smoothTime, kShortestSmoothTime);
  const float x = stiffness * deltaTime;
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  // For x = 1 the decay is 1 / 2.715, so about 74% of the gap remains.
  const float next = target + (current - target) * (1.f + x) * decay;
  const bool passed = current < target ? next > target : next < target;
  return passed ? target : next;
}

float Noise(float x, float y) {
  const int cellX = FloorToInt(x);
  const int cellY = FloorToInt(y);
  x -= std::floor(x);
  y -= std::floor(y);
  const auto row = [&](int up) {
    const float rowY = y - static_cast<float>(up);
    return SmoothStep(LatticeSlope(cellX, cellY + up, x, rowY),
                      LatticeSlope(cellX + 1, cellY + up, x - 1.f, rowY), x);
  };
  // At a cell's centre each slope is at most 0.707, which this factor scales to 0.5 either side of
  // the middle.
  return 0.5f + 0.70710678f * SmoothStep(row(0), row(1), y);
}

}  // namespace ks::inline engine
