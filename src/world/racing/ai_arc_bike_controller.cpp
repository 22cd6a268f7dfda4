/*
 * Rides a bike by itself: it holds the hand brake at the ready, follows the path while running and
 * pulls up once the lap is complete. Init has to run first, because it finds the connector through
 * which all the controls are worked. In a driving frame the wishes are gathered in the input
 * fields, steering and obstacle avoidance come next, and ApplyInputs then hands the result to the
 * connector. Rays are cast in the physics step instead.
 */
#include "world/racing/ai_arc_bike_controller.h"

#include "bike/crash/ragdoll_activator.h"

namespace ks::world {
namespace {

constexpr float kLeastTurnAngle = 30.f;
constexpr float kSensorReach = 0.5f;  ///< How far ahead of the bike the rays and the agent sit.
// Metres a second. It is both the limit for being stuck and the speed above which a bike that is
// not driving gets braked.
constexpr float kCrawl = 1.3f;
constexpr float kHandBrakeAbove = 13.f;
constexpr float kReverseAfter = 2.f;  ///< Seconds stuck.
constexpr float kReverseUntil = 4.f;

}  // namespace

void AIARCBikeController::Init(bike::ICharacterController& controller) {
  // Two separate draws: half the riders start with a wheelie, and half use the front brake at the
  // finish.
  wheelieDuration = Random().Chance(0.5f) ? Random().Range(1.5f, 2.f) : 0.f;
  endStoppie = Random().Chance(0.5f) ? 1.f : 0.f;
  useRayCast = true;

  connector = controller.MObject().Get<bike::ArcadeBikeControlConnecter>();
  bike::BikeController& bike = *connector->bikeController;
  body_ = bike.bikeReferences.Rotator;
  bike.tireSmokeRate = 0.5f;
  // Only ever raises the limit: 20 becomes 30, while 40 stays.
  bike.bikeSettings.maxTurnAngle = std::max(bike.bikeSettings.maxTurnAngle, kLeastTurnAngle);
  startAcceleration_ = bike.bikeSettings.acceleration;

  controller.OnStateChanged.Add(this, &AIARCBikeController::Connector_OnStateChanged);
  if (!rayPoint) CreateRayPoint();
  controller.OnStateChanged.Add(this, &AIARCBikeController::OnStageChanged);
  rayHits_.assign(rayCount, std::nullopt);
  // Centres the fan: three rays 5 degrees apart give an offset of 5, and so angles of -5, 0 and 5.
  angleOffset_ = rayAngle * static_cast<float>(rayCount - 1) * 0.5f;

  connector->ragdollActivator->SetCharacterFrameUpdate(2);
  if (isUseNav) {
    if (!navigator) CreateNavigator();
    SetNavigatorPosition();
  }
  changeLandTimeLeft_ =
      changLandTimeRange * Random().Range(changLandMultiRandomRangeMin, changLandMultiRandomRangeMax);
  connector->DisableFlare(true);
  TameTricks();
}

// The bike stops rising short of the angle that would throw its rider.
void AIARCBikeController::TameTricks() {
  bike::BikeSettings& settings = connector->bikeController->bikeSettings;
  // The old factor must be used before it is overwritten below: an angle of 40 with a factor of
  // 1.5 becomes 60 with a factor of 2.
  settings.maxWheelieAngle *= settings.maxWheelieAngleOver;
  settings.maxStoppieAngle = 50.f;
  settings.maxWheelieAngleOver = settings.maxStoppieAngleOver = 2.f;
}

void AIARCBikeController::CreateRayPoint() {
  const bike::BikeReferences& parts = connector->bikeController->bikeReferences;
  rayPoint = parts.LeanTransform->AddChild("AIRayPoint");
  rayPoint->SetPositionAndRotation(parts.BikeSteering->Position() + body_->Forward() * kSensorReach,
                                   LookRotation(body_->Forward()));
}

void AIARCBikeController::CreateNavigator() {
  navigator = GetNode().AddChild("Navigator").Add<NavAgent>(agentID);
}

void AIARCBikeController::SetNavigatorPosition() {
  navigator->GetNode().SetPositionAndRotation(body_->Position() + body_->Forward() * kSensorReach,
                                              LookRotation(body_->Forward()));
}

void AIARCBikeController::Connector_OnStateChanged(CharacterState current, CharacterState) {
  isUpdateReady = current == CharacterState::Ready;
  if (navigator) navigator->SetEnabled(current == CharacterState::Running);
}

void AIARCBikeController::OnStageChanged(CharacterState current, CharacterState) {
  // FinishMission counts as driving too, so OnUpdate can still reach PullUp in that state.
  isUpdate = current == CharacterState::Running || current == CharacterState::FinishMission;
}

void AIARCBikeController::OnFixedUpdate() {
  if (isUpdate && useRayCast) RayCasting();
}

void AIARCBikeController::OnUpdate() {
  if (!connector) return;
  deltaTime_ = Time::Delta();
  if (isUpdateReady) connector->SetHandBrakeInput(1.f);
  if (isUpdate) {
    Tracker().IsCompleteLap() ? PullUp() : Drive();
  } else if (Speed() > kCrawl) {
    connector->SetFrontBrakeInput(1.f);
    connector->SetHandBrakeInput(Speed() > kHandBrakeAbove ? 1.f : 0.f);
  }
}

void AIARCBikeController::PullUp() {
  connector->SetFrontBrakeInput(endStoppie);
  connector->SetForwardInput(0.f);
  connector->SetHandBrakeInput(1.f);
  // Stop is not a driving state, so once OnStageChanged hears of it, OnUpdate turns to its braking
  // branch.
  connector->SetState(CharacterState::Stop);
  Stats().missionStats.stopTrack = true;
}

void AIARCBikeController::Drive() {
  UpdateStuck();
  ForwardUpdate();
  // While reversing, the full lock set by ForwardUpdate must stand, so steering and avoidance are
  // skipped.
  if (!reversingNow) {
    const bike::PathStatsComponent::PointInfo& nearest = Tracker().currentPoint;
    // For a path point of size 4, the navigator takes over beyond 12 m.
    if (navigator && nearest.distanceToPlayer > 3.f * nearest.point.size) {
      SteeringByNav();
    } else {
      SteeringUpdate();
    }
    AvoidObstacle();
  }
  bike::MissionStats& progress = Stats().missionStats;
  // Scaled from the value saved in Init, because scaling the current one would compound every
  // frame: 20 with a factor of 1.1 stays at 22.
  connector->bikeController->bikeSettings.acceleration =
      startAcceleration_ * boostAccelerationByPath.Evaluate(progress.PathPercent());
  ApplyInputs();
  if (useAutoChangeLand) UpdateLane();
  if (connector->State() == CharacterState::Running)
    progress.SetMissionTime(progress.MissionTime() + deltaTime_);
  if (connector->bikeLights.FrontState()) connector->headLightInputTrigger(false);
}

void AIARCBikeController::UpdateStuck() {
  const bool isStuck =
      Stats().speed <= kCrawl && GetNode().InverseTransformDirection(Stats().Velocity()).z < 1.f;
  // Two seconds stuck start the reversing, which then keeps the timer running even though the bike
  // moves. At four seconds it returns to zero and the bike drives forward again.
  resetTime_ = isStuck || reversingNow ? resetTime_ + deltaTime_ : 0.f;
  if (resetTime_ >= kReverseUntil) resetTime_ = 0.f;
  reversingNow = resetTime_ >= kReverseAfter;
}

void AIARCBikeController::ForwardUpdate() {
  forwardInput = reversingNow ? 0.f : 1.f;
  // Worked out before the wheelie halves the throttle; afterwards it would come to 0.5 and work
  // against it.
  backInput = 1.f - forwardInput;
  if (reversingNow) {
    steeringInput = 1.f;
  } else if (wheelieDuration > 0.f) {
    wheelieInput = 1.f;
    wheelieDuration -= deltaTime_;
    steeringInput = 0.f;
    forwardInput = 0.5f;
  } else {
    wheelieInput = 0.f;
  }
}

void AIARCBikeController::ApplyInputs() {
  connector->SetWheelieInput(wheelieInput);
  // The steering code has run since ForwardUpdate, so the bars are straightened again for the
  // wheelie.
  if (wheelieInput > 0.f) steeringInput = 0.f;
  // Closes a share of the gap each frame: at a speed of 5 and 0.02 s, a tenth, so from 0 towards 1
  // it goes 0.1, then 0.19.
  connector->SetHorizontalInput(
      Lerp(connector->HorizontalInput(), steeringInput, steeringSpeed * deltaTime_));
  connector->SetForwardInput(forwardInput);
  connector->SetBackInput(backInput);
  connector->SetFrontBrakeInput(0.f);
  connector->SetHandBrakeInput(handBrakeInput);
}

void AIARCBikeController::UpdateLane() {
  if (changeLandTimeLeft_ > 0.f) {
    changeLandTimeLeft_ -= deltaTime_;
  } else {
    Tracker().ChangeRandomOffset();
    changeLandTimeLeft_ = changLandTimeRange;
  }
}

}  // namespace ks::world
