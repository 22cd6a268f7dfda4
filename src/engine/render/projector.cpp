#include "engine/render/projector.h"

#include "engine/physics/physics.h"
#include "engine/render/quality_settings.h"
#include "engine/render/sprite_quad.h"
#include "engine/render/sprite_sheet.h"

namespace ks::inline engine {
namespace {

/// Metres above the node that the ray starts, since the node may sit a little below the surface.
constexpr float kRayLift = 0.5f;
/// Metres above the ground that the oval floats, clear of road markings.
constexpr float kHover = 0.04f;

}  // namespace

void Projector::OnLateUpdate() {
  if (standsInForShadows && QualitySettings::Current().shadowDistance > 0.f) {
    strength_ = 0.f;
    lookedFrom_.reset();
    return;
  }
  const Pose from = GetNode().WorldPose();
  if (lookedFrom_ && lookedFrom_->position == from.position && lookedFrom_->rotation == from.rotation) return;
  const auto hit =
      Physics::Raycast(GetNode().Position() + kUp * kRayLift, kDown, reach + kRayLift, groundMask);
  strength_ = hit ? InverseLerp(reach, 0.f, hit->distance - kRayLift) : 0.f;
  // Ground that was missed may be there the next time: scenery is still loading, say.
  lookedFrom_ = hit ? std::optional(from) : std::nullopt;
  if (hit)
    onGround_ = {hit->point + hit->normal * kHover,
                 LookRotation(ProjectOnPlane(GetNode().Forward(), hit->normal), hit->normal)};
}

Bounds Projector::WorldBounds() const {
  return strength_ > 0.f ? Bounds::Around(onGround_.position, Vec3(Length(size))) : Bounds();
}

void Projector::Submit(DrawQueue& queue) const {
  queue.AddSprite(SpriteSheet::GetTexture(),
                  SpriteQuad(onGround_.position, onGround_.rotation * kRight * (size.x * 0.5f),
                             onGround_.rotation * kForward * (size.y * 0.5f), SpriteSheet::CellOf(sprite),
                             color.WithAlpha(color.a * strength_), additive));
}

}  // namespace ks::inline engine
