#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/assert.h"
#include "engine/core/vector.h"

namespace ks::inline engine {

/// A seeded stream of random numbers, the same on every machine. Content builders keep one of their own,
/// so that what they make does not depend on when they run.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 1);

  uint32_t Next();
  /// In [0, 1).
  float Value();
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// Never gives `max`, unless it equals `min`.
  int Range(int min, int max);
  bool Chance(float probability) { return Value() < probability; }
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();

  template <class List>
  auto& Pick(List& list) {
    KS_ASSERT(!std::empty(list));
    return std::data(list)[Range(0, static_cast<int>(std::size(list)))];
  }
  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
  }

 private:
  uint64_t state_ = 0;
};

/// The game's one source of chance, seeded by the engine: `Random().Range(0, 6)`.
RandomStream& Random();

}  // namespace ks::inline engine
