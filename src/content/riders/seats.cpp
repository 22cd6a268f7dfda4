/*
 * Places the targets that a rider and a passenger follow on one bike. RiderPostures finds four
 * trunk postures from the mounts, and the passenger's are derived from them, so the rider's must
 * come first. AddSeat turns postures into hip and spine targets, and the other helpers add feet,
 * hints, grips and the poses for jumps and wheelies. Right-hand poses are worked out and the left
 * ones mirrored, apart from the flying legs. The grips hang from the steering, so the hands turn
 * with the bars.
 */
#include "content/riders/seats.h"

#include "content/riders/posture.h"
#include "content/riders/skeleton.h"
#include "foundation/layers.h"

namespace ks::content {
namespace {

using bike::BikerAnimationTargets;
using namespace skeleton;

// AddPassengerSeat fills this by position, so the order of the fields matters.
struct Postures {
  Posture idle, normal, high, reverse;
};

// Reflects across the bike's middle plane. The position changes sides, pitch stays, and yaw and
// roll change sign: a wrist turned 8 degrees out on the right is turned -8 on the left.
Pose Mirrored(const Pose& right) {
  const Rotation q = right.rotation;
  return {OnSide(right.position, -1.f), Rotation(q.w, q.x, -q.y, -q.z)};
}

/// Every reference hangs from the seat's node, which shares the body's space with the model's rig.
BikerAnimationTargets& AddSeat(Node& body, const char* name, const Postures& postures) {
  Node& node = body.AddChild(name);
  auto& seat = node.Add<BikerAnimationTargets>();
  // Hip and spine targets share one position and differ in pitch: a posture of 30 degrees gives 18
  // for the hips and 30 for the spine.
  const auto hips = [&](const char* label, const Posture& posture) -> Node& {
    return node.AddChild(label, {posture.hips, AngleAxis(posture.HipsPitch(), kRight)});
  };
  const auto spine = [&](const char* label, const Posture& posture) -> Node& {
    return node.AddChild(label, {posture.hips, AngleAxis(posture.spinePitch, kRight)});
  };
  seat.hipIdleTarget = hips("HipIdle", postures.idle);
  seat.hipNormalSpeedTarget = hips("HipNormalSpeed", postures.normal);
  seat.hipHighSpeedTarget = hips("HipHighSpeed", postures.high);
  seat.hipReverseTarget = hips("HipReverse", postures.reverse);
  // In the air the rider rises 11 cm off the normal seat, with the pelvis tipped as in the
  // high-speed posture.
  seat.hipInAirTarget =
      hips("HipInAir", {postures.normal.hips + Vec3(0.f, 0.11f, 0.02f), postures.high.spinePitch});
  seat.spineIdleTarget = spine("SpineIdle", postures.idle);
  seat.spineNormalSpeedTarget = spine("SpineNormalSpeed", postures.normal);
  seat.spineHighSpeedTarget = spine("SpineHighSpeed", postures.high);
  seat.spineReverseTarget = spine("SpineReverse", postures.reverse);
  return seat;
}

/// `knee` and `elbow` are what the right ones point at.
void AddPegsAndHints(BikerAnimationTargets& seat, const Pose& ankle, Vec3 knee, Vec3 elbow) {
  Node& node = seat.GetNode();
  // One node serves standing, reversing and riding. AddRiderSeat later replaces three of these six
  // references with feet on the ground.
  seat.rightlegIdleTarget = seat.rightlegReverseTarget = seat.rightlegInMotionTarget =
      node.AddChild("RightPeg", ankle);
  seat.leftlegIdleTarget = seat.leftlegReverseTarget = seat.leftlegInMotionTarget =
      node.AddChild("LeftPeg", Mirrored(ankle));
  seat.rightlegHintTarget = node.AddChild("RightKneeHint", {knee});
  seat.leftlegHintTarget = node.AddChild("LeftKneeHint", Mirrored({knee}));
  seat.rightHandHintTarget = node.AddChild("RightElbowHint", {elbow});
  seat.lefthandHintTarget = node.AddChild("LeftElbowHint", Mirrored({elbow}));
}

/// The right ankle with the foot on the road: flat beside a low saddle, on tiptoe beside a high one.
Pose AnkleOnGround(Vec3 saddle, float outward) {
  // The toe as seen from the ankle: down at the sole and 15 cm forward.
  constexpr Vec3 kToe{0.f, -kAnkle.y, 0.15f};
  // A saddle at 0.81 m is halfway through the range, so the toes point down by 24 degrees.
  const Rotation rotation = Euler(48.f * InverseLerp(0.72f, 0.9f, saddle.y), 14.f, 0.f);
  // Fixes the toe on the ground, 27 cm ahead of the saddle point, and works back to the ankle,
  // which therefore rises as the foot tips.
  return {Vec3(outward, 0.f, saddle.z + 0.27f) - rotation * kToe, rotation};
}

void AddGrips(BikerAnimationTargets& seat, Node& steering, const SeatMounts& mounts) {
  const auto grip = [&](const char* name, const Pose& wrist) -> Node& {
    // The wrist is given in the seat's space, so it goes through world space into the steering's.
    // The bars must point straight ahead at this moment, or the grips would be off by their turn.
    return steering.AddChild(name, steering.WorldPose().ToLocal(seat.GetNode().WorldPose() * wrist));
  };
  seat.rightHandTarget = seat.rightHandReverseTarget = grip("RightGrip", WristOn(mounts));
  seat.leftHandTarget = seat.leftHandReverseTarget = grip("LeftGrip", Mirrored(WristOn(mounts)));
}

template <class Record>
Record& AddRecord(BikerAnimationTargets& seat, const Posture& posture, float hipsPitch) {
  // Rotations in a record are Euler angles in degrees, not Rotation values. Both hands are marked
  // to be skipped, so the record gives no pose for them.
  auto& record = seat.GetNode().Add<Record>();
  record.hip = {.position = posture.hips, .rotation = {hipsPitch, 0.f, 0.f}};
  record.spine = {.position = posture.hips, .rotation = {posture.spinePitch, 0.f, 0.f}};
  record.leftHand.skip = record.rightHand.skip = true;
  seat.bikeAnimations.emplace_back(record);
  return record;
}

/// In a long jump the rider lets the legs fly out behind.
void AddAirRecord(BikerAnimationTargets& seat, const SeatMounts& mounts) {
  // Multiplying by (0, 1, 1) drops the sideways part of the right wrist, which puts the hips on
  // the middle line, 46 cm above the grips and 72 cm behind them.
  const Posture flying{WristOn(mounts).position * Vec3(0.f, 1.f, 1.f) + Vec3(0.f, 0.46f, -0.72f), 72.f};
  // The pelvis pitch is given outright, as HipsPitch would make just 43 degrees of a spine at 72.
  auto& record = AddRecord<bike::OnAirAnimationData>(seat, flying, 80.f);
  record.groundLayer = foundation::layers::kDrivable;
  record.minimumSpeed = 60.f;
  record.minimumAirTime = 0.45f;
  record.predictLandingTime = 0.7f;
  // The legs differ on purpose in height, reach and pitch, so they are written out and not
  // mirrored.
  record.rightLeg = {.position = flying.hips + Vec3(0.26f, 0.16f, -0.76f), .rotation = {135.f, 0.f, 0.f}};
  record.leftLeg = {.position = flying.hips + Vec3(-0.26f, 0.26f, -0.62f), .rotation = {150.f, 0.f, 0.f}};
}

/// In a wheelie the rider stands on the pegs, over the bars.
void AddWheelieRecord(BikerAnimationTargets& seat, const SeatMounts& mounts) {
  // The hips rise 15 cm from the saddle, and the spine then leans until the arms are bent to 0.62
  // of their length.
  const Posture standing = Reaching(mounts, HipsOn(mounts.seat) + Vec3(0.f, 0.15f, -0.03f), 0.62f);
  auto& record = AddRecord<bike::WheelieAnimationData>(seat, standing, standing.HipsPitch());
  record.startWheelieAngle = 18.f;
  record.leftLeg.skip = record.rightLeg.skip = true;
}

Postures RiderPostures(const SeatMounts& mounts) {
  constexpr float kDeepestTuck = 20.f;  // Degrees beyond cruising.
  const Vec3 hips = HipsOn(mounts.seat);
  const Posture normal = Cruising(mounts);
  // A larger arm share stops the lean sooner, so idle and reverse sit more upright than normal. At
  // idle the hips also shift 3.5 cm to the left, towards the foot that is put down. The tuck is
  // capped twice: a normal pitch of 30 allows 50, but one of 50 allows 62, not 70.
  return {
      .idle = Reaching(mounts, hips + Vec3(-0.035f, -0.015f, 0.04f), 0.92f),
      .normal = normal,
      .high = Reaching(mounts, hips + Vec3(0.f, 0.005f, -0.05f), 0.62f,
                       std::min(normal.spinePitch + kDeepestTuck, 62.f)),
      .reverse = Reaching(mounts, hips + Vec3(0.f, -0.02f, 0.05f), 0.9f),
  };
}

BikerAnimationTargets& AddRiderSeat(Node& body, Node& steering, const SeatMounts& mounts,
                                    const Postures& postures) {
  BikerAnimationTargets& seat = AddSeat(body, "RiderSeat", postures);
  const Vec3 hips = postures.normal.hips;
  AddPegsAndHints(seat, AnkleOn(mounts.peg, mounts.seat), hips + Vec3(0.4f, 0.f, 0.7f),
                  hips + Vec3(0.62f, -0.2f, 0.f));
  AddGrips(seat, steering, mounts);

  Node& node = seat.GetNode();
  // Must follow AddPegsAndHints, which would put this foot back on its peg. The right foot keeps
  // its peg at idle.
  seat.leftlegIdleTarget = node.AddChild("LeftFootDown", Mirrored(AnkleOnGround(mounts.seat, 0.38f)));
  const Pose walking = AnkleOnGround(mounts.seat, 0.35f);
  seat.rightlegReverseTarget = node.AddChild("RightFootWalking", walking);
  seat.leftlegReverseTarget = node.AddChild("LeftFootWalking", Mirrored(walking));

  AddAirRecord(seat, mounts);
  AddWheelieRecord(seat, mounts);
  seat.useFakeFPSSpeed = seat.useFakeFPSLean = true;
  seat.FPSFakeSpeed = 5.f;  // Cruising, where the first-person camera is.
  return seat;
}

/// The passenger leans as far as the rider's back allows.
BikerAnimationTargets& AddPassengerSeat(Node& body, const SeatMounts& mounts, const Postures& rider) {
  const Vec3 hips = HipsOn(mounts.passengerSeat);
  // A rider at 30 degrees gives 22. An upright rider at -8 would give -8.4, which is held at -4,
  // so the passenger does not lean further back.
  const auto behind = [&](const Posture& ahead) {
    return Posture{hips, std::max(ahead.spinePitch * 0.8f - 2.f, -4.f)};
  };
  BikerAnimationTargets& seat =
      AddSeat(body, "PassengerSeat",
              {behind(rider.idle), behind(rider.normal), behind(rider.high), behind(rider.reverse)});
  // No grips are added for this seat: the passenger's handholds are on the rider's chest, from
  // AddHandholds.
  AddPegsAndHints(seat, AnkleOn(mounts.passengerPeg, mounts.passengerSeat), hips + Vec3(0.62f, 0.f, 0.7f),
                  hips + Vec3(0.7f, 0.f, 0.f));
  seat.isFriend = true;
  seat.isUpdateLegRevese = false;
  return seat;
}

}  // namespace

Seats AddSeats(Node& body, Node& steering, const SeatMounts& mounts) {
  const Postures postures = RiderPostures(mounts);
  BikerAnimationTargets& rider = AddRiderSeat(body, steering, mounts, postures);
  BikerAnimationTargets& passenger = AddPassengerSeat(body, mounts, postures);
  // Links the passenger's seat to the rider's, so both must exist by now.
  passenger.mainConfigs = rider;
  // Each spot is a child without an offset, so a model put under it shares the space in which the
  // seat's targets were placed.
  return {rider, passenger, rider.GetNode().AddChild("RiderSpot"),
          passenger.GetNode().AddChild("PassengerSpot")};
}

}  // namespace ks::content
