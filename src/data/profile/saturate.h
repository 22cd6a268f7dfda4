#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ks::data {

/// A sum of money as it is stored: it stops at the ends of its range, where wrapping would lose it all.
constexpr int Saturate(int64_t amount) {
  return static_cast<int>(
      std::clamp<int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace ks::data
