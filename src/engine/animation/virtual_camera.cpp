#include "engine/animation/virtual_camera.h"

#include <vector>

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/screen.h"

namespace ks::inline engine {
namespace {

constexpr float kJumpDistance = 5.f;    // Metres in one frame, beyond what kMaxSpeed explains.
constexpr float kMaxSpeed = 150.f;      // Metres a second.
constexpr float kSpeedSmoothing = 4.f;  // A second.
constexpr float kWallClearance = 0.4f;  // Metres; enough for the corners of the near plane.
constexpr float kMinClearShare = 0.15f;
constexpr float kBackOutRate = 3.f;  // A second.
// A wall that would push the camera into the subject's back swings it instead: up, to look down over the
// subject, and failing that round to its side, so that the picture still shows which way the subject faces.
constexpr float kRiseStep = 15.f;     // Degrees of elevation tried at a time.
constexpr float kMostRise = 75.f;     // Degrees above the arm's own elevation.
constexpr float kHighest = 80.f;      // Degrees of elevation: nearly overhead, still behind.
constexpr float kTurnStep = 30.f;     // Degrees round the subject tried at a time.
constexpr float kMostTurn = 90.f;     // To either side.
constexpr float kTurnCost = 1.5f;     // A degree of turn is worth this many of rise.
constexpr float kClearEnough = 0.9f;  // Of the arm, for a swing to be taken.
constexpr float kSwingRate = 360.f;   // Degrees a second, away from the plain arm.
constexpr float kSettleRate = 40.f;   // Back towards it.

Global<std::vector<Ref<VirtualCameraBase>>> enabledCameras;

}  // namespace

Ref<VirtualCameraBase> VirtualCameraBase::Newest() {
  return enabledCameras->empty() ? nullptr : enabledCameras->back();
}

void VirtualCameraBase::OnWake() { offset_ = GetNode().Get<CameraOffset>(); }

void VirtualCameraBase::OnEnable() {
  ForgetMotion();
  const Ref<Node> parent = GetNode().Parent();
  if (!parent || !parent->Get<VirtualCameraBase>()) enabledCameras->emplace_back(this);
}

void VirtualCameraBase::OnDisable() { std::erase(*enabledCameras, this); }

CameraState VirtualCameraBase::Evaluate(float deltaTime) {
  Node& node = GetNode();
  const Step step = Trail(deltaTime);
  CameraState state{node.Position(), node.GetRotation(), lens, node.Position() + node.Forward()};
  Compose(state, step);
  // The node keeps the plain shot: a camera that starts from it must not pile up the corrections.
  if (follow || lookAt) node.SetPositionAndRotation(state.position, state.rotation);

  if (offset_) state.position += state.rotation * offset_->offset;
  if (follow && obstacles != 0) AvoidObstacles(state, step);
  if (screenSpot) PutOnSpot(state);
  Shake(state);
  return state;
}

VirtualCameraBase::Step VirtualCameraBase::Trail(float deltaTime) {
  const Vec3 position = follow ? follow->Position() : followed_;
  const Vec3 moved = position - std::exchange(followed_, position);
  const bool jumped = Length(moved) > kJumpDistance + kMaxSpeed * deltaTime;
  if (std::exchange(fresh_, false) || jumped) {
    lag_ = kZero;
    speed_ = 0.f;
    return {deltaTime, true};
  }

  if (deltaTime > 0.f) speed_ = Lerp(speed_, Length(moved) / deltaTime, deltaTime * kSpeedSmoothing);
  for (int axis = 0; axis < 3; ++axis)
    lag_[axis] = NextLag(lag_[axis], moved[axis], damping[axis], deltaTime);
  return {deltaTime, false, -Normalized(lag_) * maxLag * std::tanh(Length(lag_) / maxLag)};
}

namespace {

/// The ways to swing the arm, cheapest first: each rise, then each turn to either side.
const std::vector<VirtualCameraBase::Swing>& Swings() {
  static const std::vector<VirtualCameraBase::Swing> swings = [] {
    std::vector<VirtualCameraBase::Swing> all;
    for (float turn = 0.f; turn <= kMostTurn; turn += kTurnStep) {
      for (float rise = 0.f; rise <= kMostRise; rise += kRiseStep) {
        all.push_back({rise, turn});
        if (turn > 0.f) all.push_back({rise, -turn});
      }
    }
    std::ranges::stable_sort(all, {}, [](const VirtualCameraBase::Swing& swing) {
      return swing.rise + kTurnCost * std::abs(swing.turn);
    });
    return all;
  }();
  return swings;
}

/// The arm turned round the vertical through the pivot, then raised, no higher than `kHighest`.
Vec3 Swung(Vec3 arm, VirtualCameraBase::Swing swing) {
  arm = AngleAxis(swing.turn, kUp) * arm;
  const Vec3 flat = Flat(arm);
  const float reach = Length(flat);
  if (swing.rise <= 0.f || reach <= kTinyLength) return arm;
  const float elevation = Atan2Deg(arm.y, reach);
  const float raised = std::min(elevation + swing.rise, std::max(elevation, kHighest));
  return (flat / reach * CosDeg(raised) + kUp * SinDeg(raised)) * Length(arm);
}

float MoveSwing(float current, float target, float deltaTime) {
  const bool away = std::abs(target) > std::abs(current) || target * current < 0.f;
  return MoveTowards(current, target, (away ? kSwingRate : kSettleRate) * deltaTime);
}

}  // namespace

/// The share of the arm that is free of obstacles, less room for the near plane.
float VirtualCameraBase::ClearShare(Vec3 pivot, Vec3 arm) const {
  const float length = Length(arm);
  const auto hit = Physics::Raycast(pivot, arm, length + kWallClearance, obstacles);
  return hit ? std::max((hit->distance - kWallClearance) / length, kMinClearShare) : 1.f;
}

/// The cheapest swing that leaves the arm clear enough, and the sight of the subject's foot too; the clearest
/// one when none does.
VirtualCameraBase::Swing VirtualCameraBase::NeededSwing(Vec3 pivot, Vec3 arm) const {
  const Vec3 foot = pivot - kUp * sightDepth;
  Swing best;
  float bestShare = 0.f;
  for (const Swing& swing : Swings()) {
    const Vec3 swung = Swung(arm, swing);
    float share = ClearShare(pivot, swung);
    if (share >= kClearEnough && sightDepth > 0.f)
      share = std::min(share, ClearShare(foot, pivot + swung - foot));
    if (share >= kClearEnough) return swing;
    if (share > bestShare) best = swing, bestShare = share;
  }
  return best;
}

// In at once, because a wall must never show its inside; out slowly, so that a gap does not make it pump.
void VirtualCameraBase::AvoidObstacles(CameraState& state, const Step& step) {
  const Vec3 pivot = (sightOrigin ? sightOrigin : follow)->Position();
  const Vec3 plainArm = state.position - pivot;
  if (Length(plainArm) <= kTinyLength) return;

  const Swing needed = NeededSwing(pivot, plainArm);
  const bool swinging =
      std::abs(needed.rise) > std::abs(swing_.rise) || std::abs(needed.turn) > std::abs(swing_.turn);
  swing_ = step.fresh ? needed
                      : Swing{MoveSwing(swing_.rise, needed.rise, step.deltaTime),
                              MoveSwing(swing_.turn, needed.turn, step.deltaTime)};
  const Vec3 arm = Swung(plainArm, swing_);
  const float clear = ClearShare(pivot, arm);
  // While it swings out, the arm lengthens with the room that it finds, which grows smoothly.
  clearShare_ = step.fresh || swinging || clear < clearShare_
                    ? clear
                    : Lerp(clearShare_, clear, step.deltaTime * kBackOutRate);
  state.position = pivot + arm * clearShare_;
  // A swung camera looks at the subject from where it is, with the top of the picture towards where it was
  // looking. The higher it is, the more its aim comes back from the subject to the pivot, or a point ahead
  // would push the pivot off the screen.
  if (swing_.rise > 0.f || swing_.turn != 0.f) {
    const Vec3 aim = Lerp(state.subject, pivot, swing_.rise / kMostRise);
    state.rotation = LookRotation(aim - state.position, state.rotation * kUp);
  }
}

namespace {

/// The level rotation from which `direction` is seen along `seen`, which is in the camera's own axes.
Rotation LevelShowing(Vec3 direction, Vec3 seen) {
  const Vec3 to = Normalized(direction);
  // Pitched first, `seen` must come to the elevation of `direction`; then turned to its heading.
  const float reach = Length(Vec2(seen.y, seen.z));
  const float pitch = Atan2Deg(seen.y, seen.z) - std::asin(Clamp(to.y / reach, -1.f, 1.f)) * kRadToDeg;
  const float pitchedForward = seen.y * SinDeg(pitch) + seen.z * CosDeg(pitch);
  const float yaw = Atan2Deg(to.x, to.z) - Atan2Deg(seen.x, pitchedForward);
  return Euler(pitch, yaw, 0.f);
}

}  // namespace

void VirtualCameraBase::PutOnSpot(CameraState& state) const {
  const Vec2 screen(Screen::Size());
  if (screen.y <= 0.f) return;
  const Rect safe = Screen::SafeArea();
  const Vec2 fromMiddle =
      Vec2(safe.x + safe.width / 2.f, safe.y + safe.height / 2.f) - screen / 2.f + *screenSpot * screen.y;
  // At a depth of 1 the screen's height spans twice the tangent of half the field of view.
  const float perPixel = 2.f * std::tan(state.lens.fieldOfView / 2.f * kDegToRad) / screen.y;
  state.rotation = LevelShowing(state.rotation * kForward, Normalized(Vec3(fromMiddle * perPixel, 1.f)));
}

void VirtualCameraBase::Shake(CameraState& state) const {
  const float amplitude = shake.amplitude * InverseLerp(shake.fromSpeed, shake.fullSpeed, speed_);
  if (amplitude <= 0.f) return;
  const float time = Time::Elapsed() * shake.frequency;
  const auto wobble = [&](float track) { return (Noise(time, track) * 2.f - 1.f) * amplitude; };
  state.rotation = state.rotation * Euler(wobble(0.5f), wobble(7.5f), wobble(13.5f));
}

void VirtualCamera::Compose(CameraState& state, const Step& step) {
  if (follow) state.position = follow->Position() + follow->TransformDirection(body.followOffset) + step.lag;
  state.subject = state.position + state.rotation * kForward;
  if (!lookAt) return;

  state.subject = lookAt->Position() + lookAt->TransformDirection(aim.trackedObjectOffset);
  const Vec3 up = follow ? Lerp(kUp, follow->Up(), aim.rollShare) : kUp;
  state.rotation = LookRotation(state.subject - state.position, up);
}

}  // namespace ks::inline engine
