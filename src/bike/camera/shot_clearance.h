#pragma once

#include "engine/engine.h"
#include "engine/physics/collider.h"

namespace ks::bike {

/// Holds the traffic out of the shot at the end of a run, won or lost: a wall that only the cars' rays see,
/// on the ground from just beyond what is filmed to under the lens. A car that comes to it waits, as at a red
/// light; one that is already inside drives on out, since a ray never sees what it starts in.
class ShotClearance final : public Component {
 public:
  Ref<Node> subject;    ///< What the shot films: the bike, or its wreck.
  float width = 5.f;    ///< Metres across the line of sight: a car's half width on either side of the rider.
  float height = 2.4f;  ///< Metres; above a car's roof, where the lens looks down over it.
  float beyond = 1.5f;  ///< Metres past the subject, away from the lens, for the tail of the bike.
  float shortOfLens = 0.6f;  ///< Metres, so that a low lens never stands inside it.
  float relayAt = 0.4f;      ///< Metres that the subject or the lens moves before the wall is laid again.

  /// Between the end of a run and the next ride.
  void SetHolding(bool holding);
  bool IsHolding() const { return box_ && box_->IsEnabled(); }

 private:
  void OnWake() override;
  void OnLateUpdate() override;
  void Lay();

  Ref<BoxCollider> box_;
  Vec3 laidFrom_ = kZero;   ///< The subject, where the wall was last put.
  Vec3 laidSight_ = kZero;  ///< From the subject to the lens, on the ground, when it was last stretched.
};

}  // namespace ks::bike
