/*
 * Steps a 64-bit counter and scrambles it into repeatable random numbers, on which all the ranges
 * and shapes are built. Where a shape needs several draws, each has its own statement, because
 * their order decides the result.
 */
#include "engine/core/random.h"

#include "engine/core/global.h"

namespace ks::inline engine {

RandomStream::RandomStream(uint64_t seed) : state_(seed) {}

// The standard library's distributions differ between vendors, so we scramble a counter ourselves.
uint32_t RandomStream::Next() {
  uint64_t bits = state_ += 0x9e3779b97f4a7c15u;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9u;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111ebu;
  return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

// A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and none rounds up to 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 8) * 0x1p-24f; }

int RandomStream::Range(int min, int max) {
  const int64_t span = int64_t{max} - min;
  const auto offset = static_cast<int64_t>(Next() * static_cast<uint64_t>(std::abs(span)) >> 32);
  // A `max` below `min` counts down: Range(5, 2) gives 5, 4 or 3.
  return static_cast<int>(span < 0 ? min - offset : min + offset);
}

Vec2 RandomStream::InsideUnitCircle() {
  // The root spreads points evenly by area; a plain radius would crowd the centre.
  const float radius = std::sqrt(Value());
  const float angle = Range(0.f, 360.f);
  return Vec2(CosDeg(angle), SinDeg(angle)) * radius;
}

Vec3 RandomStream::InsideUnitSphere() {
  const float radius = std::cbrt(Value());
  return OnUnitSphere() * radius;
}

Vec3 RandomStream::OnUnitSphere() {
  const float height = Range(-1.f, 1.f);
  const float angle = Range(0.f, 360.f);
  const float radius = std::sqrt(1.f - height * height);
  return {CosDeg(angle) * radius, height, SinDeg(angle) * radius};
}

RandomStream& Random() {
  static Global<RandomStream> stream;
  return *stream;
}

}  // namespace ks::inline engine
