#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/scalar.h"
#include "foundation/files/stored.h"

namespace ks::data {

/// A level, and the points that each next one costs.
class LevelCurve {
 public:
  int levelMax = 10;
  int processBase = 1000;
  int processStep = 0;
  float processScale = 1.f;

  int Level() const { return std::min(level_, levelMax); }
  void SetLevel(int level) { level_ = level; }
  /// The points that the next level costs. It stops growing at levelMax.
  float ProcessComplete() const {
    const int added = FloorToInt(processScale * static_cast<float>(int64_t{processStep} * Level()));
    return static_cast<float>(int64_t{processBase} + added);
  }

 protected:
  int level_ = 1;  ///< May pass levelMax by one.
};

/// The player's level. Add to `process`, then call LevelUp for as long as IsLevelUp holds.
class LevelData : public LevelCurve {
 public:
  float process = 0.f;

  float CurrentProcessPercent() const { return process / ProcessComplete(); }
  bool IsLevelUp() const { return CurrentProcessPercent() >= 1.f; }
  void LevelUp() {
    if (!IsLevelUp()) return;
    process -= ProcessComplete();
    level_ = Level() + 1;
  }

 private:
  friend struct foundation::Stored<LevelData>;
};

}  // namespace ks::data
