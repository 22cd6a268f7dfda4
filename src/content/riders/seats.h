#pragma once

#include "bike/rider/biker_animation_targets.h"

namespace ks::content {

/// Where a bike meets its riders, in the space of its body, whose origin is on the ground. Grips and pegs
/// are the right-hand ones.
struct SeatMounts {
  Vec3 seat{0.f, 0.82f, -0.2f};  ///< The top of the saddle, under the rider's hips.
  Vec3 grip{0.32f, 1.02f, 0.36f};
  Vec3 peg{0.2f, 0.36f, -0.18f};
  Vec3 passengerSeat{0.f, 0.92f, -0.58f};
  Vec3 passengerPeg{0.22f, 0.5f, -0.5f};
};

struct Seats {
  bike::BikerAnimationTargets& rider;
  bike::BikerAnimationTargets& passenger;
  Node& riderSpot;  ///< An empty node for the rider's model.
  Node& passengerSpot;
};

/// Adds both seats under `body`, the node that leans and pitches, with every pose fitted to the mounts.
/// The hands turn with `steering`, which must be in place and straight. The seats find the bike on waking.
Seats AddSeats(Node& body, Node& steering, const SeatMounts& mounts);

}  // namespace ks::content
