#include "content/effects/contact_shadow.h"

namespace ks::content {
namespace {

/// Darker than the bike's long shadow on the higher tiers, since it is all the depth there is.
constexpr Rgba kContactShade{0.02f, 0.02f, 0.06f, 0.7f};
/// Metres above the ground at which a blob is gone: a wheel in a jump leaves it behind.
constexpr float kReach = 2.5f;

}  // namespace

Projector& AddContactShadow(Node& parent, Vec3 at, Vec2 size, LayerBits ground) {
  auto& blob = parent.AddChild("ContactShadow", {at}).Add<Projector>();
  blob.size = size;
  blob.color = kContactShade;
  blob.reach = kReach;
  blob.groundMask = ground;
  blob.sprite = ParticleSprite::Blob;
  blob.standsInForShadows = true;
  return blob;
}

}  // namespace ks::content
