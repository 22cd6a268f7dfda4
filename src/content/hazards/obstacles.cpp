/*
 * Assembles the things a rider can crash into or pass through: explosive barrels, stacked crates,
 * portals and slow-motion zones. The builders work on nodes supplied by the caller, adding
 * colliders and the world components that act at run time. Models and colliders derive from the
 * same scale or radius, so a change to one constant alters both. Barrels and crates use cached
 * meshes, while a portal builds its shapes anew.
 */
#include "content/hazards/hazards.h"
#include "content/levels/level_parts.h"
#include "content/props/clutter.h"
#include "content/sound/sounds.h"
#include "content/theme/palette.h"
#include "content/world/markers.h"
#include "content/world/trigger.h"
#include "world/hazards/crash_objects.h"
#include "world/hazards/explosion_area.h"
#include "world/hazards/teleport_zone.h"

namespace ks::content {
namespace {

namespace layers = foundation::layers;

constexpr float kBarrelScale = 1.45f;
constexpr float kCrateScale = 1.3f;
constexpr float kDrawDistance = 260.f;

Shape Barrel() {
  Shape sign =
      shapes::Extrude({{-0.2f, 0.34f}, {0.f, 0.72f}, {0.2f, 0.34f}}, 0.04f).Paint(palette::kYellow, kSignage);
  sign += shapes::Lettering("!", 0.17f, 0.25f).Move({0.f, 0.47f, -0.03f}).Paint(palette::kRubber);
  const Shape drum =
      clutter::Drum(palette::kRed).PaintBeyond(kUp * 0.36f, kUp, palette::kRed).Finish(kSignage);
  return (drum + sign.Move(kForward * -0.33f).Radial(3)).Scale(kBarrelScale);
}

// The name is the cache key, so two different models must not share one. The model is a plain
// function pointer, so a lambda passed here can't capture anything.
void AddSharedModel(Node& root, std::string_view name, Shape (*model)()) {
  const auto mesh = Resources::Cached<Mesh>(name, [model] { return model().BuildMesh(); });
  root.Add<MeshRenderer>(mesh, materials::Matt()).drawDistance = kDrawDistance;
}

void BuildCrate(Node& root) {
  AddSharedModel(root, "hazards/crate", [] { return clutter::Crate().Scale(kCrateScale); });
  const Vec3 middle = kUp * (kCrateScale / 2.f);
  AddTrigger<BoxCollider>(root, Vec3(kCrateScale), middle);
  auto& crate = root.Add<world::CrateCrashObject>();
  crate.target = world::ContactObject::ContactTarget::All;
  crate.isSmallFx = true;  // A whole stack of big bursts would hide the road.
  crate.fxOffsetPosition = middle;
}

}  // namespace

void BuildExplosiveBarrel(Node& root) {
  root.SetLayer(layers::kProp);
  AddSharedModel(root, "hazards/barrel", Barrel);
  const Vec3 size = clutter::kDrumSize * kBarrelScale;
  root.Add<BoxCollider>(size, kUp * (size.y / 2.f));
  root.Add<Rigidbody>(45.f);
  auto& blast = root.Add<world::ExplosionArea>();
  blast.force = 30'000.f;
  blast.radius = 4.5f;
  blast.damage = 3;
  blast.layer = MaskOf(layers::kBike, layers::kProp, layers::kWreck);
  // The charcoal goes on this barrel's own renderer, which AddSharedModel has added, so other
  // barrels with the same mesh keep their paint.
  blast.OnExplosion.Add(root, [&root] { root.Get<MeshRenderer>()->SetColorOverride(palette::kCharcoal); });
  PlayOn(blast.OnExplosion, sounds::kExplosion);
}

void BuildCrateStack(Node& root, int rows) {
  constexpr float kPitch = kCrateScale + 0.15f;
  for (int row = 0; row < rows; ++row) {
    for (int i = 0; i < rows - row; ++i) {
      // Centres the row on x = 0 and shifts it half a pitch from the one below: 3 rows give -1.45,
      // 0 and 1.45, then -0.725 and 0.725, then 0.
      const float x = static_cast<float>(2 * i + row - rows + 1) * kPitch / 2.f;
      Node& crate = root.AddChild("Crate", {{x, static_cast<float>(row) * kCrateScale, 0.f}});
      BuildCrate(crate);
      // Upper crates reach down to the rider, or they would be left hanging in the air.
      const float drop = static_cast<float>(row) * kCrateScale;
      // In row 2 drop is 2.6: the box becomes 4.9 wide and 3.9 high, and lowering its centre by
      // 1.3 keeps its top in place while its bottom reaches the ground.
      crate.Get<BoxCollider>()->size += Vec3(drop + 1.f, drop, 0.f);
      crate.Get<BoxCollider>()->center.y -= drop / 2.f;
    }
  }
}

void BuildPortal(Node& root, Node& exit, float radius) {
  // The ring and film are modelled lying flat and this pose stands them up. A radius of 10 puts
  // the centre 4.5 up, so the lower part sinks below the node's origin.
  const Pose upright{kUp * (radius * 0.45f), Euler(90.f, 0.f, 0.f)};
  Shape ring = shapes::Torus(radius, 0.7f, 32, 6).Paint(palette::kNavy);
  ring +=
      shapes::Box({1.7f, 1.7f, 0.9f}).Move(kRight * radius).Radial(12).Paint(theme::kNitro, finishes::kLamp);
  ring.Transform(upright);
  Shape film;
  for (int band = 0; band < 6; ++band) {
    film += shapes::Lathe({{radius * Fraction(band + 1, 6), 0.f}, {radius * Fraction(band, 6), 0.f}}, 32)
                .Paint(Lerp(kWhite, theme::kNitro, Fraction(band, 4)).WithAlpha(band % 2 ? 0.7f : 0.9f));
  }
  Show(root, film.Transform(upright), HologramMaterial());
  Show(root, ring);
  // The exit gets a ring but no film or trigger, so travel is one way. The ring stands 9 units
  // behind the arrival point.
  Show(exit, ring.Move(kForward * -9.f));
  AddTrigger<BoxCollider>(root, Vec3(2.f * radius, 2.f * radius, 1.f), upright.position);
  root.Add<world::TeleportZoneToPoints>().safePoints = {exit.AddChild("Arrival", {kUp * 0.4f})};
  root.Get<world::TeleportZoneToPoints>()->target = world::ContactObject::ContactTarget::All;
}

world::SlowMotionComponent& BuildSlowMotionZone(Node& root, Vec3 size, float timeScale) {
  AddTrigger<BoxCollider>(root, size, kUp * (size.y / 2.f));
  auto& zone = root.Add<world::SlowMotionComponent>();
  zone.timeScale = timeScale;
  return zone;
}

}  // namespace ks::content
