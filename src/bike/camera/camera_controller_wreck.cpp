// How the chase view frames a wreck: the bike on the road and its rider thrown ahead, seen side by side.
#include "bike/camera/camera_controller.h"
#include "bike/controller/bike_controller.h"
#include "bike/crash/ragdoll_activator.h"
#include "engine/render/camera.h"

namespace ks::bike {
namespace {

constexpr float kFrameHeight = 0.1f;  // Metres above the middle of the two, which lie on the road.
// Metres below that where the camera aims, which lifts both above the controls and the dial at the bottom.
constexpr float kAimDrop = 0.6f;
constexpr float kShownWidth = 0.5f;  // Of the picture: the middle, clear of the riding controls at its sides.
constexpr float kLeastSpread = 1.f;  // Metres; closer than this the two say nothing of a side to film from.
// A rider thrown further than this, as off a jump crash's ramp, is followed alone, as while flying.
constexpr float kWidestSpread = 12.f;
constexpr float kRestingSpeed = 4.f;  // Metres a second of the rider's hips: the tumble is nearly over.
constexpr float kSettleRate = 2.f;    // Of the way from the rider to the framing of both, a second.
constexpr float kTurnRate = 120.f;    // Degrees a second round the two, to film them from the side.

using enum CameraController::CameraMode;

}  // namespace

// While the rider tumbles the camera follows their hips. Once they lie still near the wreck, the frame that
// the chase cameras follow eases from the hips to the middle of the two, and turns to face across the line
// that joins them, on the side away from the camera: the rings then put the camera beside both rather than
// behind one of them, and far enough back to hold them.
void CameraController::UpdateWreckFrame() {
  const RagdollActivator& crash = *bikeController->bikeReferences.ragdollActivator;
  const Ref<Camera> view = Camera::Main();
  if (!crash.hipTransform || !crash.bikeRagdollInstance || !view) return;
  // A new crash, as when a teleport throws the rider off again at once, is followed from its start.
  if (wreckShare_ > 0.f && crash.bikeRagdollInstance != framedWreck_) LeaveWreckFrame();
  const Vec3 rider = crash.hipTransform->Position();
  const Vec3 wreck = crash.bikeRagdollInstance->Position();
  const Vec3 across = Flat(rider - wreck);
  const float spread = Length(across);
  const bool resting = crash.GetBodySpeed() < kRestingSpeed && spread < kWidestSpread;
  if (wreckShare_ <= 0.f && !resting) return;

  framedWreck_ = crash.bikeRagdollInstance;
  if (!wreckFrame_) {
    wreckFrame_ = GetNode().AddChild("WreckFrame");
    wreckAim_ = wreckFrame_->AddChild("WreckAim", {kDown * kAimDrop});
  }
  const Vec3 eye = view->GetNode().Position();
  const Vec3 middle = (rider + wreck) * 0.5f;
  // It starts where the camera already looks from, so that taking it over moves nothing at once.
  if (wreckShare_ <= 0.f) wreckHeading_ = Normalized(Flat(rider - eye));
  wreckShare_ = std::min(wreckShare_ + kSettleRate * Time::Delta(), 1.f);
  if (spread >= kLeastSpread) {
    Vec3 side = Normalized(Cross(kUp, across));
    // Of the two sides, the one that the camera is already on: it never swings over the top.
    if (Dot(side, Flat(middle - eye)) < 0.f) side = -side;
    const float turn = SignedAngle(wreckHeading_, side, kUp);
    wreckHeading_ =
        AngleAxis(Clamp(turn, -kTurnRate * Time::Delta(), kTurnRate * Time::Delta()), kUp) * wreckHeading_;
  }
  const float share = SmoothStep(0.f, 1.f, wreckShare_);
  wreckFrame_->SetPositionAndRotation(Lerp(rider, middle, share) + kUp * kFrameHeight,
                                      LookRotation(wreckHeading_));

  for (const CameraData& data : cameraDatas) {
    if (data.mode != TPS1 && data.mode != TPS2) continue;
    data.virtualCamera->follow = wreckFrame_;
    data.virtualCamera->lookAt = wreckAim_;
    data.virtualCamera->subjectReach = share * spread * 0.5f;
  }

  // Far enough back that both, with a margin round each, fit the middle of the picture. The camera's node
  // keeps its plain place on the rings.
  const FreeLookCamera* camera = ThirdPersonCamera();
  if (!camera) return;
  const float halfWidth = share * spread * 0.5f + wreckMargin;
  const float tangent = std::tan(camera->lens.fieldOfView * 0.5f * kDegToRad) * view->Aspect() * kShownWidth;
  const float ring = Distance(camera->GetNode().Position(), wreckFrame_->Position());
  wreckPullBack_ = std::max(halfWidth / tangent - ring, 0.f);
}

// Still in the crash, as when the player changes camera, the chase cameras go back to the rider's hips that
// the crash gave them.
void CameraController::LeaveWreckFrame() {
  wreckShare_ = 0.f;
  wreckPullBack_ = 0.f;
  framedWreck_ = nullptr;
  const Ref<RagdollActivator> crash = bikeController->bikeReferences.ragdollActivator;
  const Ref<Node> hips = bikeController->InCrash() && crash ? crash->hipTransform : nullptr;
  for (CameraData& data : cameraDatas) {
    VirtualCameraBase& camera = *data.virtualCamera;
    camera.subjectReach = 0.f;
    if (camera.follow == wreckFrame_) camera.follow = hips ? hips : data.initialFollow;
    if (camera.lookAt == wreckAim_) camera.lookAt = hips ? hips : data.initialLookAt;
    // Back on its wheels the bike is filmed from behind at once, not from where the wreck was held.
    if (data.cameraOffset) data.cameraOffset->offset = data.startOffset;
  }
}

}  // namespace ks::bike
