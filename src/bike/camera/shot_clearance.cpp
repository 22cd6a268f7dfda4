#include "bike/camera/shot_clearance.h"

#include "engine/render/camera.h"
#include "foundation/layers.h"

namespace ks::bike {
namespace {

constexpr float kStill = 0.01f;  // Metres that the subject may move before the wall moves with it.

}  // namespace

void ShotClearance::OnWake() {
  GetNode().SetLayer(foundation::layers::kStopBox);
  GetNode().SetTag(foundation::tags::kObstacle);
  box_ = GetNode().Add<BoxCollider>();  // A unit box, stretched by the node's scale.
  box_->SetEnabled(false);
}

void ShotClearance::SetHolding(bool holding) {
  if (!box_ || holding == IsHolding()) return;
  box_->SetEnabled(holding);
  // Laid afresh on the first frame, wherever the last run left it.
  laidFrom_ = laidSight_ = Vec3(kInfinity);
}

// A collider that changes its shape is built again, so the wall is stretched only when the lens has moved
// about the subject; a bike that rolls on with its camera only carries it along.
void ShotClearance::OnLateUpdate() {
  if (!IsHolding() || !subject) return;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vec3 from = subject->Position();
  const Vec3 sight = Flat(camera->GetNode().Position() - from);
  const bool stretched = Distance(sight, laidSight_) >= relayAt;
  if (!stretched && Distance(from, laidFrom_) < kStill) return;
  laidFrom_ = from;
  if (stretched) laidSight_ = sight;
  Lay();
}

void ShotClearance::Lay() {
  const float reach = Length(laidSight_);
  const Vec3 along = reach > kTinyLength ? laidSight_ / reach : Flat(subject->Forward());
  const float toward = std::max(reach - shortOfLens, 0.f);
  const Vec3 middle = laidFrom_ + along * ((toward - beyond) / 2.f) + kUp * (height / 2.f);
  GetNode().SetPositionAndRotation(middle, LookRotation(along));
  GetNode().SetLocalScale({width, height, toward + beyond});
}

}  // namespace ks::bike
