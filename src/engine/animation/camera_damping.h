#pragma once

#include "engine/core/math.h"

namespace ks::inline engine {

/// How far behind a damped follower is after its target has moved by `step` at a steady speed.
/// `damping` is in seconds: the follower settles that far behind, at any frame rate. 0 is rigid.
inline float NextLag(float lag, float step, float damping, float deltaTime) {
  if (damping <= 0.f) return 0.f;
  if (deltaTime <= 0.f) return lag;
  const float kept = std::exp(-deltaTime / damping);
  return lag * kept + step / deltaTime * damping * (1.f - kept);
}

/// An angle that trails its target the short way round.
class TrailingAngle {
 public:
  void Reset(float degrees) { *this = {}, target_ = degrees; }
  float Follow(float degrees, float damping, float deltaTime) {
    lag_ = NextLag(lag_, DeltaAngle(target_, degrees), damping, deltaTime);
    target_ = degrees;
    return degrees - lag_;
  }

 private:
  float target_ = 0.f;
  float lag_ = 0.f;
};

}  // namespace ks::inline engine
