/*
 * Works out from a bike's mounts where the hips, right wrist and right ankle go, and how far the
 * spine must lean for the arms to reach the grips.
 */
#include "content/riders/posture.h"

#include "content/riders/skeleton.h"

namespace ks::content {

using namespace skeleton;

// Adds up the segments from the hips to the point, each turned by its own pitch. At a spine pitch
// of 30 degrees the pelvis turns 18 and the chest 40.
Vec3 Posture::OnChest(Vec3 standing) const {
  return hips + AngleAxis(HipsPitch(), kRight) * (kSpine - kHips) +
         AngleAxis(spinePitch, kRight) * (kChest - kSpine) +
         AngleAxis(spinePitch + kChestCurl, kRight) * (standing - kChest);
}

Vec3 HipsOn(Vec3 saddle) { return saddle + kUp * 0.105f; }

Pose WristOn(const SeatMounts& mounts) {
  // The hand comes down onto low bars, and meets high ones level.
  const float pitch = Lerp(-58.f, -88.f, InverseLerp(0.05f, 0.45f, mounts.grip.y - mounts.seat.y));
  // A grip 0.25 m above the seat is halfway through the range, so the hand pitches -73 degrees.
  const Rotation rotation = Euler(pitch, 8.f, 0.f);
  return {mounts.grip - rotation * kGripInHand, rotation};
}

Pose AnkleOn(Vec3 peg, Vec3 saddle) {
  // Toes down on pegs set back, and up on pegs set forward.
  const Rotation rotation = Euler(Lerp(26.f, -28.f, InverseLerp(-0.1f, 0.6f, peg.z - saddle.z)), 9.f, 0.f);
  // Works back from the contact point, so the sole meets the peg at whatever pitch the foot has.
  return {peg - rotation * kPegUnderFoot, rotation};
}

Posture Reaching(const SeatMounts& mounts, Vec3 hips, float armShare, float maxPitch) {
  constexpr float kMostUpright = -8.f;
  const Vec3 wrist = WristOn(mounts).position;
  Posture posture{hips, kMostUpright};
  // Tries leans in half-degree steps from -8 degrees and keeps the first that brings the shoulder
  // near enough. If none does, the result is the limit, or less than one step beyond it.
  while (posture.spinePitch < maxPitch &&
         Distance(posture.OnChest(kShoulder), wrist) > armShare * kArmLength) {
    posture.spinePitch += 0.5f;
  }
  return posture;
}

Posture Cruising(const SeatMounts& mounts) { return Reaching(mounts, HipsOn(mounts.seat), 0.82f); }

}  // namespace ks::content
