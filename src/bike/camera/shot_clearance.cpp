#include "bike/camera/shot_clearance.h"

#include "engine/render/camera.h"
#include "foundation/layers.h"

namespace ks::bike {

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
  laidFrom_ = laidLens_ = Vec3(kInfinity);
}

void ShotClearance::OnLateUpdate() {
  if (!IsHolding() || !subject) return;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vec3 from = subject->Position();
  const Vec3 lens = camera->GetNode().Position();
  // A collider that changes shape is built again, so it changes only when the shot has moved.
  if (Distance(from, laidFrom_) < relayAt && Distance(lens, laidLens_) < relayAt) return;
  Lay(from, lens);
}

void ShotClearance::Lay(Vec3 from, Vec3 lens) {
  laidFrom_ = from;
  laidLens_ = lens;
  const Vec3 sight = Flat(lens - from);
  const float reach = Length(sight);
  const Vec3 along = reach > kTinyLength ? sight / reach : subject->Forward();
  const float toward = std::max(reach - shortOfLens, 0.f);
  const float length = toward + beyond;
  const Vec3 middle = from + along * ((toward - beyond) / 2.f) + kUp * (height / 2.f);
  GetNode().SetPositionAndRotation(middle, LookRotation(along));
  GetNode().SetLocalScale({width, height, length});
}

}  // namespace ks::bike
