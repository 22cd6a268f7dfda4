/*
 * Builds the coins and nitro bottles that lie about the world. AddModel gives both the same frame:
 * a child node whose HoverRenderer swaps a detailed mesh for a plain one with distance, and a
 * sphere trigger on the root around the same spot. The Build functions then add the world
 * component with its values and tie a sound to its collected signal. Meshes are cached by name and
 * level of detail, so hundreds of coins need just two.
 */
#include "content/world/pickups.h"

#include "content/effects/effects_manager.h"
#include "content/modelling/shapes.h"
#include "content/sound/sounds.h"
#include "content/theme/palette.h"
#include "content/world/hover_renderer.h"
#include "content/world/markers.h"
#include "content/world/trigger.h"
#include "world/objects/pickups.h"

namespace ks::content {

namespace {

constexpr Vec3 kHover{0.f, 1.f, 0.f};
constexpr float kReach = 1.5f;  // Generous: a pickup that was brushed should count.
constexpr float kDrawDistance = 170.f;
constexpr float kFarDistance = 40.f;
constexpr float kNitroAbsence = 10.f;
/// Lit from within as well, so that it shines in a building's shadow.
constexpr Finish kBright{.gloss = 0.7f, .metal = 0.2f, .glow = 0.3f};

Shape Coin(bool near) {
  const Rgba gold = Rgba::Hex(0xffc21f);
  const Rgba deep = Rgba::Hex(0xe8900c);
  if (!near) {
    const Shape disc = shapes::Cylinder(0.62f, 0.18f, 10).Paint(gold) +
                       shapes::Floor(outlines::Circle(0.42f, 8), 0.13f).Paint(deep);
    return disc.Copy().Rotate(Vec3(-90.f, 0.f, 0.f)).Finish(kBright);
  }
  Shape face = shapes::Lathe({{0.6f, 0.f}, {0.57f, 0.09f}, {0.48f, 0.09f}, {0.45f, 0.05f}}, 16).Paint(gold);
  face += shapes::Floor(outlines::Circle(0.47f, 16), 0.05f).Paint(deep);
  // The coin is modelled lying flat. This turns its top to -z, the side that HoverRenderer keeps
  // towards the eye, and comes before the lettering is added because the letter already stands
  // upright.
  face.Rotate(Vec3(-90.f, 0.f, 0.f));
  face += shapes::Lettering("K", 0.46f, 0.3f).Move(kBack * 0.075f).Paint(Rgba::Hex(0xfff3b8));
  // Only the front half is modelled; the second copy, half a turn round, closes the back and gives
  // it a letter that reads the right way too.
  return face.Radial(2).Finish(kBright);
}

Shape Bottle(bool near) {
  const int sides = near ? 12 : 6;
  Shape bottle =
      shapes::Lathe(
          {{0.f, -0.7f}, {0.28f, -0.7f}, {0.34f, -0.62f}, {0.34f, 0.25f}, {0.26f, 0.45f}, {0.1f, 0.56f}},
          sides)
          .Paint(palette::kBlue)
          .PaintBeyond({0.f, -0.48f, 0.f}, kUp, palette::kNavy)
          .PaintBeyond({0.f, 0.16f, 0.f}, kUp, palette::kBlue)
          .PaintWhere([](Vec3 centre, Vec3) { return centre.y < -0.48f || centre.y > 0.16f; }, theme::kNitro);
  bottle += shapes::Rod({0.f, 0.54f, 0.f}, {0.f, 0.74f, 0.f}, 0.1f, 6).Paint(palette::kWhite);
  bottle += shapes::Cylinder(0.2f, 0.12f, 6).Move(kUp * 0.78f).Paint(palette::kOrange);
  if (near) {
    const Outline bolt{{0.08f, 0.28f},   {-0.16f, -0.04f}, {-0.02f, -0.04f},
                       {-0.08f, -0.28f}, {0.16f, 0.06f},   {0.02f, 0.06f}};
    bottle += shapes::Extrude(bolt, 0.06f).Move({0.f, -0.16f, -0.32f}).Radial(2).Paint(palette::kWhite);
  }
  // Tilt and scale come last, so that glass, neck, cap and bolts lean and grow as one.
  return bottle.Finish(kBright).Rotate(Vec3(0.f, 0.f, -20.f)).Scale(1.1f);
}

MeshPtr ModelMesh(const std::string& name, Shape (*model)(bool near), bool near) {
  // The function is not part of the key, so each model needs a name of its own, or it would be
  // handed another's mesh.
  return Resources::Cached<Mesh>(fmt::format("world/{}/{}", name, near),
                                 [&] { return model(near).BuildMesh(); });
}

void AddModel(Node& root, const std::string& name, Shape (*model)(bool near)) {
  const auto mesh = [&](bool near) { return ModelMesh(name, model, near); };
  auto& renderer = root.AddChild("Model", {kHover}).Add<HoverRenderer>(mesh(true), materials::Shiny());
  renderer.farMesh = mesh(false);
  renderer.farDistance = kFarDistance;
  renderer.drawDistance = kDrawDistance;
  renderer.fadesFromSight = true;  // Close to the lens, one coin would fill a quarter of the picture.
  // Follows the child node, which would otherwise take the trigger's layer. The sphere is centred
  // on the hovering model, not on the root at ground level.
  AddTrigger<SphereCollider>(root, kReach, kHover);
}

}  // namespace

// Uses the same name and model as BuildCash, and so returns the very mesh that coins nearby are
// drawn with.
MeshPtr CoinMesh() { return ModelMesh("coin", Coin, true); }

void BuildCash(Node& root, int amount) {
  AddModel(root, "coin", Coin);
  auto& cash = root.Add<world::ItemCash>();
  cash.amount = amount;
  PlayOn(cash.onCollected, sounds::kCoin);
}

void BuildNitro(Node& root) {
  AddModel(root, "nitro", Bottle);
  // Coins get no icon. This one is cut to 16, smaller than a rival's 22, and takes the bottle's
  // colour.
  MinimapIcon& dot = AddMinimapIcon(root, Marker::Dot);
  dot.color = theme::kNitro;
  dot.size = 16.f;
  auto& nitro = root.Add<world::ItemNitro>();
  nitro.duration = 1.2f;
  nitro.force = 14.f;
  nitro.reActiveTime = kNitroAbsence;
  nitro.collectFx = kNitroEffect;
  PlayOn(nitro.onCollected, sounds::kPickUp);
}

}  // namespace ks::content
