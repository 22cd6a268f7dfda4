#include "content/world/hover_renderer.h"

#include "engine/engine.h"
#include "engine/render/draw_queue.h"

namespace ks::content {

namespace {

constexpr float kBobRate = 2.4f;  // Radians a second.
constexpr float kSwayRate = 3.3f;
constexpr float kLagPerMetre = 0.035f;  // Seconds, so that a ripple runs along a line of pickups.
constexpr float kGrowsFrom = 45.f;      // Metres.
constexpr float kMostGrowth = 3.5f;

}  // namespace

Bounds HoverRenderer::WorldBounds() const {
  const Bounds& local = mesh->LocalBounds();
  const float reach = Length(Max(local.max, -local.min)) * (isSign ? kMostGrowth : 1.f) + bob;
  return Bounds::Around(GetNode().Position(), Vec3(2.f * reach));
}

void HoverRenderer::Submit(DrawQueue& queue) const {
  Pose pose = GetNode().WorldPose();
  const float time = Time::Elapsed() - (pose.position.x + pose.position.z) * kLagPerMetre;
  pose.position.y += bob * std::sin(time * kBobRate);
  const Vec3 fromEye = pose.position - queue.GetView().eye;
  if (isSign) {
    pose.rotation = LookRotation(Flat(queue.GetView().forward));
    pose.scale *= Clamp(std::sqrt(Length(fromEye) / kGrowsFrom), 1.f, kMostGrowth);
  } else {
    pose.rotation = LookRotation(Flat(fromEye)) * Euler(0.f, sway * std::cos(time * kSwayRate), 0.f);
  }
  queue.AddMesh(*MeshFor(queue.GetView(), Length(fromEye)), pose.ToMatrix());
}

}  // namespace ks::content
