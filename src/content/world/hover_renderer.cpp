#include "content/world/hover_renderer.h"

#include "engine/engine.h"
#include "engine/render/draw_queue.h"
#include "engine/scene/screen.h"
#include "engine/ui/keep_clear.h"

namespace ks::content {

namespace {

constexpr float kBobRate = 2.4f;  // Radians a second.
constexpr float kSwayRate = 3.3f;
constexpr float kLagPerMetre = 0.035f;  // Seconds, so that a ripple runs along a line of pickups.
constexpr float kGrowsFrom = 45.f;      // Metres.
constexpr float kMostGrowth = 3.5f;
// Of the part of a sign's face on the screen that lies under the interface: a sign that only touches it
// stays, and it has faded out before a corner could hide its words.
constexpr float kFadesFrom = 0.02f;
constexpr float kGoneAt = 0.15f;

/// Pixels, y up; none behind the eye.
std::optional<Vec2> OnScreen(const View& view, Vec3 point) {
  const Vec4 clip = view.viewProjection * Vec4(point, 1.f);
  if (clip.w <= 0.f) return std::nullopt;
  return (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(Screen::Size());
}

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
  Rgba tint = kWhite;
  if (isSign) {
    pose.rotation = LookRotation(Flat(queue.GetView().forward));
    pose.scale *= Clamp(std::sqrt(Length(fromEye) / kGrowsFrom), 1.f, kMostGrowth);
    if (!queue.GetView().castersOnly) opacity_ = OpacityOnScreen(queue.GetView(), pose);
    if (opacity_ <= 0.f) return;
    tint.a = opacity_;
  } else {
    pose.rotation = LookRotation(Flat(fromEye)) * Euler(0.f, sway * std::cos(time * kSwayRate), 0.f);
  }
  queue.AddMesh(*MeshFor(queue.GetView(), Length(fromEye)), pose.ToMatrix(), tint);
}

// The face is flat and turned to the eye, so two of its corners give its rectangle on the screen.
float HoverRenderer::OpacityOnScreen(const View& view, const Pose& pose) const {
  const Bounds& local = mesh->LocalBounds();
  const Mat4 toWorld = pose.ToMatrix();
  const std::optional<Vec2> low = OnScreen(view, Vec3(toWorld * Vec4(local.min.x, local.min.y, 0.f, 1.f)));
  const std::optional<Vec2> high = OnScreen(view, Vec3(toWorld * Vec4(local.max.x, local.max.y, 0.f, 1.f)));
  if (!low || !high) return 1.f;
  // What lies off the screen counts neither way.
  const Vec2 from = Max(Min(*low, *high), Vec2(0.f));
  const Vec2 size = Min(Max(*low, *high), Vec2(Screen::Size())) - from;
  if (size.x <= 0.f || size.y <= 0.f) return 1.f;
  const float covered = 1.f - KeepClear::ClearShare({from.x, from.y, size.x, size.y});
  return SmoothStep(1.f, 0.f, InverseLerp(kFadesFrom, kGoneAt, covered));
}

}  // namespace ks::content
