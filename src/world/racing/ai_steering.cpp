// Where a computer rider wants to go, and what is in the way.
#include "world/racing/ai_arc_bike_controller.h"

namespace ks::world {
namespace {

// Metres a second.
constexpr float kFast = 30.f;
constexpr float kBrakeInBendsAbove = 40.f;
constexpr float kDriftAbove = 50.f;

constexpr float kSharpTurn = 30.f;  ///< Degrees.

}  // namespace

void AIARCBikeController::SteeringByNav() {
  const bike::PathStatsComponent::PointInfo& target = Tracker().targetPoint;
  // A sideways share of 2/3 in the navigator's wish already gives full lock: 1.5 * 0.5 is 0.75,
  // and 1.5 * 0.7 is cut to 1.
  const float steer =
      Clamp(1.5f * body_->InverseTransformDirection(navigator->DesiredVelocity()).x, -1.f, 1.f);
  if (navigator->IsOnNavMesh()) navigator->SetDestination(target.point.position);
  // While reversing, the destination above is still refreshed, but the inputs keep the values they
  // had.
  if (reversingNow) return;

  const float speed = Speed();
  // The room needed grows with speed: at 20 m/s a target 15 m away counts as 30.
  const bool hasRoom = Tracker().minimumTargetDistance < target.distanceToPlayer * speed / 10.f;
  // Full throttle up to nine tenths of maxSpeedNavDrive, then a fade to none at that speed; at 95%
  // it is 0.5.
  const float belowLimit = Clamp01(10.f * (1.f - std::min(speed / maxSpeedNavDrive, 1.f)));
  forwardInput = (hasRoom ? 1.f : Clamp01(kFast - speed)) * belowLimit;
  backInput = Tracker().IsCompleteLap() ? 1.f : 0.f;
  if (speed > kBrakeInBendsAbove) {
    forwardInput -= std::abs(steer) / 3.f;
    backInput += std::abs(steer) / 3.f;
  }
  // 0.94 is the cosine of about 20 degrees, so the handbrake needs a slide at least that far off
  // the target.
  const float onCourse = Clamp01(Dot(Normalized(Stats().Velocity()), target.dirToPlayer));
  handBrakeInput = onCourse < 0.94f && speed > kDriftAbove ? 1.f : 0.f;
  steeringInput = steer * static_cast<float>(Stats().direction);
  SetNavigatorPosition();
}

void AIARCBikeController::SteeringUpdate() {
  const Vec3 velocity = Stats().Velocity();
  // At a standstill the velocity has no direction to measure an angle from, so the inputs stay as
  // they were.
  if (LengthSquared(velocity) < 1e-10f) return;
  const bike::PathStatsComponent& tracker = Tracker();
  const Vec3 aim = Lerp(tracker.targetPoint.dirToPlayer, tracker.turnPoint.dirToPlayer, 0.2f);
  const float angle = SignedAngle(velocity, aim, rayPoint->Up());

  // 0.6 is the cosine of about 53 degrees. A rider heading roughly right and within the point's
  // size is left to run straight, which avoids constant small corrections.
  const bool isOnTheRoad = Dot(Normalized(velocity), Normalized(aim)) > 0.6f &&
                           tracker.currentPoint.distanceToPlayer < tracker.currentPoint.point.size;
  steeringInput = isOnTheRoad ? 0.f : Clamp(angle / kSharpTurn, -1.f, 1.f);
  forwardInput = Clamp01(forwardInput - Clamp((angle - kSharpTurn) / 10.f, 0.f, 0.85f));
  handBrakeInput = angle > kSharpTurn && Speed() > kFast ? 1.f : 0.f;
}

// Entry i belongs to AngleOfRay(i), and AvoidObstacle reads it back by the same index. A ray that
// meets nothing leaves its entry empty.
void AIARCBikeController::RayCasting() {
  for (int i = 0; i < std::ssize(rayHits_); ++i) {
    const Vec3 direction = AngleAxis(AngleOfRay(i), Stats().groundNormal) * rayPoint->Forward();
    rayHits_[i] = Physics::Raycast(rayPoint->Position(), direction, RayReach(), obstacleLayer);
  }
}

// Corrects the inputs already chosen, so it has to come after the steering and after RayCasting.
void AIARCBikeController::AvoidObstacle() {
  if (Speed() < rayLength) return;
  const float reach = RayReach();
  float push = 0.f;
  bool isCentreBlocked = false;
  bool hasGap = false;
  for (int i = 0; i < std::ssize(rayHits_); ++i) {
    const auto& hit = rayHits_[i];
    if (!hit) {
      hasGap = true;
      continue;
    }
    // 1 within the first fifth of the reach, 0 at its end. With a reach of 20, a hit at 12 gives 1
    // - 8/16 = 0.5.
    const float nearness = 1.f - Clamp01((hit->distance - 0.2f * reach) / (0.8f * reach));
    if (const float angle = AngleOfRay(i); angle == 0.f) {
      isCentreBlocked = true;
    } else {
      // Rays near the middle count for more: the weight is 1 up to a tenth of angleOffset_ and 0.1
      // at the full offset.
      const float weight = Clamp01(1.1f - std::abs(angle) / angleOffset_);
      // The sign turns the rider away from the hit. The sum is clamped after each ray, so the
      // order of the rays affects the result.
      push = Clamp(push - Sign(angle) * (nearness + weight), -1.f, 1.f);
    }
    const float caution = nearness / static_cast<float>(rayCount);
    forwardInput = Clamp01(forwardInput - caution);
    backInput = Clamp01(backInput + caution);
  }

  if (hasGap) {
    // When the hits on both sides cancel out, adding the push would hold the line into the
    // obstacle ahead, so one side is picked.
    steeringInput = isCentreBlocked && push == 0.f ? -1.f : steeringInput + push;
    return;
  }
  // With every ray blocked, the earlier inputs are replaced: hard braking above kFast, a crawl at
  // a tenth of the throttle below it.
  steeringInput = Sign(push);
  forwardInput = Speed() > kFast ? 0.f : 0.1f;
  backInput = Speed() > kFast ? 1.f : 0.f;
}

}  // namespace ks::world
