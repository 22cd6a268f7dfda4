#pragma once

#include "engine/core/vector.h"

namespace ks::bike {

/// Something that an explosion can reach.
class IDamageTaken {
 public:
  virtual ~IDamageTaken() = default;

  virtual void TakeDamge(int damage, Vec3 hitPoint, float force) = 0;
};

}  // namespace ks::bike
