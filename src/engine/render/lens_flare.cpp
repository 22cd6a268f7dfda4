#include "engine/render/lens_flare.h"

#include "engine/render/sprite_quad.h"
#include "engine/render/sprite_sheet.h"

namespace ks::inline engine {

void LensFlare::Submit(DrawQueue& queue) const {
  const View& view = queue.GetView();
  const Vec3 toEye = Normalized(view.eye - GetNode().Position());
  const float strength = Clamp01(Dot(toEye, GetNode().Forward()) * 1.4f);
  if (strength <= 0.f) return;
  // Drawn a little towards the eye, or the lamp's own housing would cut it.
  const float half = size * 0.5f;
  queue.AddSprite(
      SpriteSheet::GetTexture(),
      SpriteQuad(GetNode().Position() + toEye * half, view.right * half, view.up * half,
                 SpriteSheet::CellOf(ParticleSprite::Glow), color.WithAlpha(color.a * strength), true));
}

}  // namespace ks::inline engine
