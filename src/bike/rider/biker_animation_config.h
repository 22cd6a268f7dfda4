#pragma once

#include "engine/core/curve.h"

namespace ks::bike {

/// How a rider moves with the bike. Offsets are those at full lean, in metres and degrees.
struct BikerPoseTuning {
  Vec3 maxHipPosOffset{0.2f, 0.f, 0.f};
  float maxHipRotOffset = 20.f;
  float maxSpineRotOffset = 10.f;
  float maxKneeOffset = 0.2f;
  float spineTipOffset = 10.f;                  ///< Extra pitch of the chest.
  float normalSpeedThreshold = 1.f;             ///< Metres a second from which the feet are on the pegs.
  float highSpeedThreshold = 10.f;              ///< Metres a second from which the rider tucks in.
  float leanSpeed = 20.f;                       ///< Rate of the lean blend and of the knees, a second.
  float transitionSpeed = 5.f;                  ///< Rate of every change of pose, a second.
  float transitionHipPositionSpeedScale = 4.f;  ///< Speeds the hips up while steering; half of it, the feet.
  Curve spineLeanRotateCurve;                   ///< Share of the spine's roll, by share of the full lean.
  float headAimXOffset = 0.f;
};

/// A tuning asset that replaces a rider's own numbers.
struct BikerAnimationConfig : BikerPoseTuning {
  BikerAnimationConfig() {
    transitionSpeed = 3.f;
    transitionHipPositionSpeedScale = 5.f;
  }
};

}  // namespace ks::bike
