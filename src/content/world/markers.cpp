/*
 * Builds the badges, beacons, guide line and minimap that point the player to places. Signs and
 * icons cut their badge from one atlas, in which a Marker's number picks the cell. Meshes, sprites
 * and materials go through Resources::Cached under keys that name what sets them apart, so beacons
 * of one radius share a glow mesh and take their colour from the renderer. AddBeacon joins the
 * glow, the sign and the minimap icon on one node, while the guide line is a separate node that
 * shows a stretch of its points at a time.
 */
#include "content/world/markers.h"

#include "content/baked_texture.h"
#include "content/modelling/shapes.h"
#include "content/theme/theme.h"
#include "content/world/glow_renderer.h"
#include "content/world/hover_renderer.h"
#include "engine/engine.h"
#include "world/guidance/ui_guide_line.h"

namespace ks::content {

namespace {

constexpr Vec2i kCells{4, 3};
constexpr float kBadgeSize = 5.5f;  // Metres.
constexpr float kBadgeFoot = 3.6f;
constexpr float kBeamHeight = 110.f;
constexpr float kWallTop = 2.6f;  // Where the ring's wall has faded out.

TexturePtr Atlas() { return BakedTexture("markers"); }

// Cells are counted along a row first: Garage is 6, so column 6 % 4 = 2 and row 6 / 4 = 1, with
// its corner at (0.5, 0.333). The twelve markers fill the 4 by 3 grid, so a further one needs a
// larger kCells as well as a new picture.
Rect CellOf(Marker marker) {
  const int index = static_cast<int>(marker);
  const Vec2 size = 1.f / Vec2(kCells);
  const Vec2 corner = Vec2(index % kCells.x, index / kCells.x) * size;
  return {corner.x, corner.y, size.x, size.y};
}

/// A band round the y axis between two (radius, height) points, white and fading from one alpha to the other.
Shape Fade(Vec2 from, Vec2 to, float fromAlpha, float toAlpha, int sides = 40) {
  // Each place takes the alpha of whichever end is nearer in (radius, height), and the blend
  // between the two ends makes the fade.
  return shapes::Lathe({from, to}, sides).Paint([&](Vec3 at) {
    const Vec2 place{Length(Flat(at)), at.y};
    return kWhite.WithAlpha(Distance(place, from) < Distance(place, to) ? fromAlpha : toAlpha);
  });
}

MeshPtr GlowMesh(float radius) {
  // The key holds only the radius. Anything else that comes to shape this mesh has to join it, or
  // beacons that differ would get the same mesh.
  return Resources::Cached<Mesh>(fmt::format("world/beacon/{}", radius), [radius] {
    // Holds the floor a little above the node's own height, so that it does not flicker against
    // ground at that level.
    constexpr float kLift = 0.05f;
    Shape glow = Fade({radius - 0.5f, kLift}, {0.f, kLift}, 0.5f, 0.12f);
    glow += Fade({radius, kLift}, {radius - 0.5f, kLift}, 1.f, 1.f);
    glow += Fade({radius, kLift}, {radius, 0.3f}, 1.f, 0.75f);
    glow += Fade({radius, 0.3f}, {radius, kWallTop}, 0.55f, 0.f);
    // The beam begins unseen at 3.6 + 5.5 = 9.1 m, is strongest at 20 m and has faded out again at
    // 110 m. The two pieces meet at the same radius and alpha, so no seam shows.
    glow += Fade({0.5f, kBadgeFoot + kBadgeSize}, {0.8f, 20.f}, 0.f, 0.45f, 8);
    glow += Fade({0.8f, 20.f}, {1.8f, kBeamHeight}, 0.45f, 0.f, 8);
    return glow.BuildMesh();
  });
}

/// Stands on the origin, so that it grows upwards.
MeshPtr SignMesh(Marker marker, std::string_view title) {
  // The title is part of the key because its letters are part of the mesh: one marker with two
  // titles needs two signs.
  const auto key = fmt::format("world/sign/{}/{}", static_cast<int>(marker), title);
  return Resources::Cached<Mesh>(key, [&] {
    constexpr float kPlateHeight = 1.55f;
    const Shape words = shapes::Lettering(title, 0.85f, 0.24f);
    const auto plate = [](float x, float y) {
      return shapes::Quad({-x, -y, 0.f}, {-x, y, 0.f}, {x, y, 0.f}, {x, -y, 0.f});
    };
    // Blended faces cover each other in the order that they are listed.
    Shape sign = plate(words.Max().x + 0.55f, kPlateHeight / 2.f).Paint(theme::kInk.WithAlpha(0.9f)) + words;
    // Plate and letters take their texture from a single point, the middle of the Dot cell, so
    // that they keep their painted colours and can share one mesh and one material with the badge.
    const Vec2 white = CellOf(Marker::Dot).Center();
    // Slanted while still centred on the origin, so the plate's middle stays put, and before the
    // badge is added, so the badge stays upright.
    sign.Warp([](Vec3 at) { return at + kRight * (at.y * theme::kSlant); }).FitUv(white, white);
    sign.Move(kUp * (kPlateHeight / 2.f));

    const Rect cell = CellOf(marker);
    sign += plate(kBadgeSize / 2.f, kBadgeSize / 2.f)
                .FitUv({cell.x, cell.Max().y}, {cell.Max().x, cell.y})
                .Move(kUp * (kPlateHeight + kBadgeSize / 2.f));
    return sign.BuildMesh();
  });
}

MaterialPtr SignMaterial() {
  return Resources::Cached<Material>("world/sign", [] {
    return Material::Create({.shading = Shading::Unlit,
                             .blend = Blend::Transparent,
                             .texture = Atlas(),
                             .hazy = false,
                             .order = 1});
  });
}

}  // namespace

Marker MarkerOf(foundation::GameMode mode) {
  using foundation::GameMode;
  switch (mode) {
    case GameMode::Racing: return Marker::Racing;
    case GameMode::Megaramp: return Marker::MegaRamp;
    case GameMode::Stunt: return Marker::Stunt;
    case GameMode::JumpCrash: return Marker::JumpCrash;
    case GameMode::Grab: return Marker::Delivery;
    case GameMode::TimeChallenge: return Marker::TimeChallenge;
    default: return Marker::Dot;
  }
}

SpriteRef MarkerSprite(Marker marker) {
  const auto name = fmt::format("world/marker/{}", static_cast<int>(marker));
  return Resources::Cached<Sprite>(name, [&] {
    return std::make_shared<Sprite>(
        Sprite{.name = name, .size = Vec2(128.f), .uv = CellOf(marker), .texture = Atlas()});
  });
}

// SpeedTrap, Finish, Player and Dot have no case here and come out white.
Rgba MarkerColor(Marker marker) {
  switch (marker) {
    case Marker::Racing: return theme::kAccent;
    case Marker::MegaRamp: return theme::kVideo;
    case Marker::Stunt: return palette::kPink;
    case Marker::JumpCrash: return theme::kGold;
    case Marker::Delivery:
    case Marker::Destination: return theme::kReward;
    case Marker::TimeChallenge: return theme::kNitro;
    case Marker::Garage: return Rgba::Hex(0x3f86ff);
    default: return kWhite;
  }
}

// Double-sided because the ring's wall and the beam are open shells: their far half shows its
// inner face through the near half.
MaterialPtr HologramMaterial() {
  return Resources::Cached<Material>("world/hologram", [] {
    return Material::Create(
        {.shading = Shading::Unlit, .blend = Blend::Transparent, .doubleSided = true, .depthBias = 2});
  });
}

MinimapIcon& AddMinimapIcon(Node& node, Marker marker) {
  MinimapIcon& icon = node.Add<MinimapIcon>();
  icon.sprite = MarkerSprite(marker);
  // A starting value that builders may replace: plain dots get 0 and other badges 1, while a bot's
  // icon is then set to 2 and the player's to 3.
  icon.order = marker == Marker::Dot ? 0 : 1;
  return icon;
}

void BuildPlayerMinimapIcon(Node& root) {
  MinimapIcon& icon = AddMinimapIcon(root, Marker::Player);
  icon.isCentre = icon.turns = true;
  icon.order = 3;
}

void BuildBotMinimapIcon(Node& root) {
  MinimapIcon& icon = AddMinimapIcon(root, Marker::Dot);
  icon.color = theme::kDamage;
  icon.size = 22.f;
  icon.order = 2;
}

Minimap& AddMinimap(Node& parent, const theme::At& at) {
  Node& frame = theme::Box(parent, "Minimap", at);
  theme::Picture(frame, "Back", "disc", theme::Fill(-7.f), theme::kInk.WithAlpha(0.85f));
  Minimap& map = theme::Box(frame, "Map").Add<Minimap>();
  map.routeInk = MarkerSprite(Marker::Dot);
  map.rim = theme::SpriteNamed("map_rim");
  return map;
}

// Glow and Sign become children of `root`, and the icon sits on `root` itself. A caller that
// adjusts all of a beacon's renderers has to do so after this call.
void AddBeacon(Node& root, Marker marker, std::string_view title, float radius) {
  GlowRenderer& glow = root.AddChild("Glow").Add<GlowRenderer>(GlowMesh(radius), HologramMaterial());
  glow.radius = radius;
  glow.wallTop = kWallTop;
  // The chase camera rides lower than the top of the wall: from a couple of metres off, the wall would wash
  // the lower half of its picture in the beacon's colour.
  glow.clearGap = 3.f;
  // For a radius of 7 and a low eye, the glow is gone up to 10 m from the middle, half there at
  // 11.75 m and whole from 13.5 m.
  glow.fadeGap = 6.5f;
  // The cached mesh is white and shared between markers, so the colour has to go on this renderer.
  glow.SetColorOverride(MarkerColor(marker));
  glow.castShadows = false;

  auto& sign =
      root.AddChild("Sign", {kUp * kBadgeFoot}).Add<HoverRenderer>(SignMesh(marker, title), SignMaterial());
  sign.isSign = true;
  sign.bob = 0.25f;
  sign.castShadows = false;

  MinimapIcon& icon = AddMinimapIcon(root, marker);
  icon.size = 50.f;
  icon.staysOnRim = true;
}

void AddGuideLine(Node& level, std::vector<Vec3> points) {
  constexpr float kShownLength = 90.f;
  Node& node = level.AddChild("GuideLine");
  // Needs at least two points, the first two of them apart: at() throws on fewer, and the spacing
  // is a divisor below. Only this first gap is measured, which is why the points must be evenly
  // spaced. It is read before the vector is moved away.
  const float spacing = Distance(points.at(0), points.at(1));
  LineRenderer& line = node.Add<LineRenderer>();
  for (Vec3& point : points) point.y += 0.08f;
  line.points = std::move(points);
  line.width = 1.5f;
  line.alignment = LineAlignment::Flat;
  line.texture = BakedTexture("guide_line", {.repeat = true});
  // The window moves on a point at a time. With one chevron to a point, that does not show.
  line.textureLength = spacing / std::max(Round(spacing / 4.f), 1.f);
  line.colorGradient = {{{0.f, theme::kNitro.WithAlpha(0.f)},
                         {0.12f, theme::kNitro.WithAlpha(0.85f)},
                         {0.7f, theme::kNitro.WithAlpha(0.85f)},
                         {1.f, theme::kNitro.WithAlpha(0.f)}}};
  // One more point than gaps: at a spacing of 4 m, 90 / 4 rounds up to 23 gaps, so 24 points span
  // 92 m.
  node.Add<world::UIGuideLine>().showingPointCount = CeilToInt(kShownLength / spacing) + 1;
}

}  // namespace ks::content
