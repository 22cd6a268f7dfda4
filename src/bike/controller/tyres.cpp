// How much each tyre slips, from 0 to about 1, and the marks and smoke that come of it.
#include "bike/controller/bike_controller.h"
#include "bike/controller/skidmark_controller.h"
#include "engine/render/particle_system.h"

namespace ks::bike {
namespace {

// Speeds are in metres a second.
constexpr float kLeastSlipSpeed = 1.f;
constexpr float kLeastSideSpeed = 0.01f;
constexpr float kFrontSlidesFrom = 5.f;
constexpr float kWheelieSpinsBelow = 7.f;
constexpr float kFullStoppieSlipSpeed = 20.f;

constexpr float kDriftFrontSlip = 0.6f;
constexpr float kDriftSlip = 0.42f;
constexpr float kBoostOpacity = 0.5f;
constexpr float kRearSmokeSlip = 0.5f;
constexpr float kFrontSmokeSlip = 0.1f;
constexpr float kPuffsPerSecond = 8.f;

// The mean of the two: a locked wheel with a side slip of 0.2 gives 0.6.
float TotalSlip(float forward, float side) { return std::abs((forward + side) * 0.5f); }

void SetSmoke(const Ref<ParticleSystem>& smoke, float overTime, float overDistance) {
  if (!smoke) return;
  smoke->emission.rateOverTime = overTime;
  smoke->emission.rateOverDistance = overDistance;
}

}  // namespace

void BikeController::MakeSkidmarks() {
  if (!bikeReferences.skidmarksTemplate) return Log::Warning("No skid-mark template is assigned.");
  // Made without a parent, because the marks must stay on the road when the bike moves on.
  skidmarkController = Instantiate(bikeReferences.skidmarksTemplate).Get<SkidmarkController>();
  if (!skidmarkController) Log::Warning("The skid-mark template holds no skid-mark controller.");
}

void BikeController::MakeTireSmoke() {
  const BikeReferences& nodes = bikeReferences;
  if (!nodes.tireSmokeTemplate) return Log::Warning("No tyre-smoke template is assigned.");
  // Hung on the wheel's parent, since the wheel itself is spun by TireAnimation and would whirl
  // the smoke round.
  Node& rear = Instantiate(nodes.tireSmokeTemplate, {.parent = nodes.RearWheel->Parent()});
  rear.SetLocalPosition(kZero);
  tireSmokeRear_ps = rear.Get<ParticleSystem>();
  tireSmokeFront_ps =
      Instantiate(nodes.tireSmokeTemplate, {.parent = nodes.FrontWheel->Parent()}).Get<ParticleSystem>();
  if (!tireSmokeRear_ps) return Log::Warning("The tyre-smoke template holds no particle system.");
  // No smoke over time until UpdateTireSmoke asks for it.
  tireSmokeRear_ps->emission.rateOverTime = tireSmokeFront_ps->emission.rateOverTime = 0.f;
}

void BikeController::CalculateForwardSlips() {
  if (isApplyingBrake && frontWheelIsGrounded) {
    forwardSlip_frontWheel_ = forwardSlip_rearWheel_ = 1.f;
  } else if (isApplyingHandBrake && rearWheelIsGrounded) {
    forwardSlip_rearWheel_ = 1.f;
    // At 5 m/s or more with the front wheel down, its slip is left as it was, unless the drift
    // case below sets it.
    if (ForwardSpeed() < kFrontSlidesFrom || !frontWheelIsGrounded) forwardSlip_frontWheel_ = 0.f;
  } else {
    forwardSlip_frontWheel_ = 0.f;
    forwardSlip_rearWheel_ = isDoingBurnout ? 1.f : 0.f;
  }
  // isDrifting comes from the last UpdateSkidmarks, so a drift feeds back into the front slip one
  // update later. It also overrides the brake's full slip.
  if (isDrifting && ForwardSpeed() > kFrontSlidesFrom && frontWheelIsGrounded)
    forwardSlip_frontWheel_ = kDriftFrontSlip;
}

float BikeController::SideSlip(const Node& anchor, bool grounded) const {
  if (!grounded) return 0.f;
  // Flattening the axle keeps the bike's lean from counting as sideways motion.
  const Vec3 axle = Normalized(ProjectOnPlane(anchor.Right(), projectedBikeUp));
  const float sideways = Dot(axle, bikeReferences.BikeRb->PointVelocity(anchor.Position()));
  // The sign tells the side. At a maxSpeed of 50, sliding at 5 m/s gives 0.1.
  return std::abs(sideways) < kLeastSideSpeed ? 0.f : sideways / bikeSettings.maxSpeed;
}

// The plain slips are worked out first, then the special cases replace them, so their order
// decides which one wins. UpdateSkidmarks, UpdateTireSmoke and UpdateSkidSound read the totals
// left here.
void BikeController::CalculateWheelSlips() {
  CalculateForwardSlips();
  const float sideSlip_frontWheel = SideSlip(*bikeReferences.FrontWheelParent, frontWheelIsGrounded);
  const float sideSlip_rearWheel = SideSlip(*bikeReferences.RearWheelParent, rearWheelIsGrounded);
  const bool moving = Length(localBikeVelocity) >= kLeastSlipSpeed;
  float front = moving ? TotalSlip(forwardSlip_frontWheel_, std::abs(sideSlip_frontWheel)) : 0.f;
  float rear = moving ? TotalSlip(forwardSlip_rearWheel_, std::abs(sideSlip_rearWheel)) : 0.f;

  if (lowSpeedDrift) {
    // A drift has a factor above 1, so the slip starts above 0.5, enough for rear smoke: a factor
    // of 1.2 gives 0.6.
    rear = (driftTurningFactorCurrent - 1.f) * 0.5f + 0.5f;
  } else if (isDoingWheelie && ForwardSpeed() < kWheelieSpinsBelow) {
    rear = 1.f;
  }
  // Speed adds to the slip: 10 m/s brings 0.5 more, capped at 1.
  if (isDoingStoppie && StoppieInput() > 0.f) front = Clamp01(front + ForwardSpeed() / kFullStoppieSlipSpeed);
  // Ignores the test for moving, so a burnout at a standstill still slips: forward slip 1 and no
  // side slip give 0.5.
  if (isDoingBurnout || isBournoutRotating) rear = TotalSlip(forwardSlip_rearWheel_, sideSlip_rearWheel);

  TotalSlip_frontWheel = bikeIsGrounded ? front : 0.f;
  TotalSlip_rearWheel = bikeIsGrounded ? rear : 0.f;
}

void BikeController::UpdateSkidmarks() {
  // Set before the early return, because the slips need it even when no marks are drawn. One
  // locked wheel, at 0.5, is enough.
  isDrifting = std::max(TotalSlip_frontWheel, TotalSlip_rearWheel) > kDriftSlip;
  if (!skidmarkController) return;
  const auto mark = [this](int& last, bool grounded, const RaycastHit& hit, float opacity) {
    // Each wheel keeps its own strip. Lifting off forgets the index, so a landing starts afresh
    // instead of joining across the jump.
    last = grounded ? skidmarkController->AddSkidMark(hit.point, hit.normal, opacity, last)
                    : SkidmarkController::kNoMark;
  };
  mark(skidmarkIndexFront_, frontWheelIsGrounded, frontWheelHit, TotalSlip_frontWheel);
  // A boost marks the road even without slip; a sum above 1 is capped by AddSkidMark.
  mark(skidmarkIndexRear_, rearWheelIsGrounded, rearWheelHit,
       TotalSlip_rearWheel + (InBoost ? kBoostOpacity : 0.f));
}

void BikeController::UpdateTireSmoke() {
  const bool rearSmokes = std::abs(TotalSlip_rearWheel) >= kRearSmokeSlip || isBournoutRotating || InBoost;
  // A tighter drift smokes more, as its turning factor scales the rate.
  const float rearRate = rearSmokes ? tireSmokeRate * driftTurningFactorCurrent : 0.f;
  SetSmoke(tireSmokeRear_ps, rearRate * kPuffsPerSecond, rearRate);

  const float frontSlip = std::abs(TotalSlip_frontWheel);
  const float frontRate = frontSlip >= kFrontSmokeSlip ? tireSmokeRate : 0.f;
  // Front smoke thickens with slip: half the rate over time at 0.25, all of it from 0.5.
  SetSmoke(tireSmokeFront_ps, Clamp01(2.f * frontSlip) * kPuffsPerSecond * frontRate, frontRate);
}

}  // namespace ks::bike
