#pragma once

#include "content/riders/seats.h"

namespace ks::content {

/// How the trunk sits on a bike. Pitches are in degrees, forward from upright.
struct Posture {
  static constexpr float kChestCurl = 10.f;  ///< The chest bends this much further than the spine.

  Vec3 hips = kZero;
  float spinePitch = 0.f;

  /// The pelvis tips with the spine, but less.
  float HipsPitch() const { return spinePitch * 0.6f; }
  /// Where a point of the standing skeleton's chest ends up.
  Vec3 OnChest(Vec3 standing) const;
};

/// The hips of someone who sits on this point of a saddle.
Vec3 HipsOn(Vec3 saddle);
/// The wrist whose fist closes on the right grip.
Pose WristOn(const SeatMounts& mounts);
/// The right ankle, with the foot on `peg`, for someone who sits on `saddle`.
Pose AnkleOn(Vec3 peg, Vec3 saddle);
/// Leans forward from `hips` until the arms are bent to this share of their length.
Posture Reaching(const SeatMounts& mounts, Vec3 hips, float armShare, float maxPitch = 58.f);
Posture Cruising(const SeatMounts& mounts);

}  // namespace ks::content
