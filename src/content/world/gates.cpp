/*
 * Builds the gantries, arches and ground marks that a rider passes, and the triggers and
 * components that respond. The shape functions take half the width and mostly model the right-hand
 * side, then mirror it; AddModel turns the result into a cached mesh on a child node. The Build
 * functions put the trigger and the component on the root itself, and link sounds, flash or marker
 * to that component. The teleport zone is a trigger alone, with nothing to see.
 */
#include "content/world/gates.h"

#include "content/modelling/shapes.h"
#include "content/sound/sounds.h"
#include "content/theme/palette.h"
#include "content/world/markers.h"
#include "content/world/trigger.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "world/hazards/teleport_zone.h"
#include "world/missions/speed_capture.h"

namespace ks::content {

namespace {

constexpr float kClearance = 6.f;  // Under a gantry, in metres.
constexpr float kShoulder = 1.f;   // Between the road and a gantry's legs.
constexpr float kPaintLift = 0.02f;
constexpr float kGantryDrawDistance = 400.f;
constexpr Vec3 kRespawnLift{0.f, 0.5f, 0.f};
/// Signs glow a little, so that they read from the shaded side too.
constexpr Finish kBacklit{.glow = 0.35f};

// The key holds the name and the full width, while the model function receives half of it.
// Anything else that changed a shape would have to go into the key too.
MeshRenderer& AddModel(Node& root, const std::string& name, float width, Shape (*model)(float half),
                       const MaterialPtr& material) {
  const auto mesh = Resources::Cached<Mesh>(fmt::format("world/{}/{}", name, width),
                                            [&] { return model(width / 2.f).BuildMesh(); });
  MeshRenderer& renderer = root.AddChild(name).Add<MeshRenderer>(mesh, material);
  // Ground paint and holograms use other materials, so they cast no shadow.
  renderer.castShadows = material == materials::Matt();
  renderer.drawDistance = kGantryDrawDistance;
  return renderer;
}

// The box is 2 m deep and starts 1 m below the root: at a height of 6 its centre is at 2, and it
// reaches from -1 to 5.
void AddGateTrigger(Node& root, float width, float height) {
  AddTrigger<BoxCollider>(root, Vec3(width, height, 2.f), kUp * (height / 2.f - 1.f));
}

/// Words on both faces of a board.
Shape Caption(std::string_view text, float height, float y, float depth, float room) {
  Shape words = shapes::Lettering(text, height, 0.22f);
  // Room is measured from the middle to one side. Words are only ever shrunk: lettering that
  // reaches 5.2 m with 3.9 m of room is scaled by 0.75, in height as well.
  words.Scale(std::min(1.f, room / words.Max().x));
  return words.Move({0.f, y, -depth / 2.f - 0.04f}).Radial(2);
}

// Lifted 2 cm, as paint level with the road would flicker against it.
Shape Tile(float x, float z, Vec2 size) {
  return shapes::Floor(outlines::Rectangle(size)).Move({x, kPaintLift, z});
}

/// Flat on the ground, from `from` to `to` across, in square tiles.
Shape Chequer(float from, float to, int rows, float tile) {
  // Rounds to whole columns and stretches the tiles to fill the span: 3.2 m in tiles of 0.9 gives
  // 4 columns of 0.8. At least one column is kept, so a narrow span can't divide by zero.
  const int columns = std::max(RoundToInt((to - from) / tile), 1);
  const Vec2 size{(to - from) / static_cast<float>(columns), tile};
  Shape chequer;
  for (int i = 0; i < rows * columns; ++i) {
    const Vec2i cell{i % columns, i / columns};
    // Columns count from the left edge, but rows are centred on z = 0: four rows of 1 m have their
    // middles at -1.5, -0.5, 0.5 and 1.5.
    const Vec2 centre = (Vec2(cell) + Vec2(0.5f, 0.5f - static_cast<float>(rows) / 2.f)) * size;
    chequer += Tile(from + centre.x, centre.y, size)
                   .Paint((cell.x + cell.y) % 2 ? palette::kWhite : palette::kRubber);
  }
  return chequer;
}

Shape SpeedGantry(float half) {
  const float leg = half + kShoulder;
  Shape side = shapes::Rod({leg, 0.f, 0.f}, {leg, kClearance + 1.5f, 0.f}, 0.2f).Paint(palette::kSteel);
  for (int band = 0; band < 5; ++band) {
    side += shapes::Cylinder(0.3f, 0.4f, 8)
                .Move({leg, 0.2f + 0.4f * static_cast<float>(band), 0.f})
                .Paint(band % 2 ? palette::kCharcoal : palette::kYellow);
  }
  for (const float y : {kClearance + 0.3f, kClearance + 1.3f})
    side += shapes::Rod({0.f, y, 0.f}, {leg, y, 0.f}, 0.1f, 6).Paint(palette::kSteel);
  // Braces zigzag between the two rails, 6.3 and 7.3 m up, each starting where the last one ended.
  // They stop once x is 4 or less, behind the board, which reaches out to 4.5.
  for (float x = leg, up = 1.f; x > 4.f; x -= 1.f, up = -up) {
    side += shapes::Rod({x, kClearance + 0.8f + up / 2.f, 0.f}, {x - 1.f, kClearance + 0.8f - up / 2.f, 0.f},
                        0.05f, 4)
                .Paint(palette::kSteel);
  }
  Shape camera = shapes::Box({0.9f, 0.8f, 1.2f}, 0.08f).Paint(palette::kYellow, kBacklit);
  // The lens and the red lamp are longer than the 1.2 m housing, so they stick out at its front
  // and back.
  camera += shapes::Rod({-0.12f, 0.f, -0.75f}, {-0.12f, 0.f, 0.75f}, 0.24f).Paint(palette::kRubber);
  camera += shapes::Box({0.16f, 0.16f, 1.26f}).Move({0.27f, 0.2f, 0.f}).Paint(palette::kRed, finishes::kLamp);
  side += camera.Move({half * 0.72f, kClearance - 0.15f, 0.f});

  const float middle = kClearance + 0.8f;
  // Mirrored before the board and caption are added, since those already span both sides.
  Shape gantry = side.Mirror();
  gantry += shapes::Box({9.f, 2.f, 0.3f}, 0.06f).Move(kUp * middle).Paint(palette::kYellow, kBacklit);
  // Smaller than the yellow board but 6 cm thicker, so it stands out on both faces and leaves a
  // yellow border of 0.2 m.
  gantry += shapes::Box({8.6f, 1.6f, 0.36f}).Move(kUp * middle).Paint(palette::kNavy);
  return gantry + Caption("SPEED TRAP", 0.9f, middle, 0.36f, 3.9f).Paint(palette::kWhite, finishes::kLamp);
}

// Five bars across the road, 1.5 m apart from z = -3 to 3, so the gantry stands over the middle
// one.
Shape SpeedMarks(float half) {
  return Tile(0.f, -3.f, {2.f * half - 1.f, 0.35f}).Repeat(5, kForward * 1.5f).Paint(palette::kYellow);
}

Shape SafeChevrons(float /*half*/) {
  const auto at = [](float x, float z) { return Vec3(x, 2.f * kPaintLift, z); };
  return shapes::Quad(at(0.f, -1.2f), at(0.f, -0.3f), at(1.3f, -1.5f), at(1.3f, -2.4f))
      .Mirror()
      .Repeat(3, kForward * 1.6f)
      .Paint([](Vec3 point) {
        // Painted after the repeat, so one fade runs through all three chevrons: alpha is 0.25 at
        // the rearmost point and about 0.84 at the foremost tip, at z = 2.9.
        return theme::kReward.WithAlpha(Lerp(0.25f, 0.85f, InverseLerp(-2.4f, 3.f, point.z)));
      });
}

/// Legs that lean in towards a board with a caption.
Shape Arch(float half, Rgba color, float boardHeight) {
  const float leg = half + kShoulder;
  const float top = kClearance + boardHeight;
  Shape arch = shapes::Extrude({{leg - 0.3f, 0.f},
                                {leg + 1.1f, 0.f},
                                {leg + 0.5f, top - 0.8f},
                                {leg - 0.5f, top + 0.25f},
                                {leg - 2.2f, top + 0.25f},
                                {leg - 1.6f, kClearance - 0.25f},
                                {leg - 0.5f, kClearance - 1.3f}},
                               1.1f, 0.1f)
                   .Paint(color, kBacklit)
                   .PaintBeyond({0.f, 1.f, 0.f}, kDown, palette::kCharcoal);
  arch += shapes::Beam({leg + 0.3f, 1.4f, 0.f}, {leg + 0.02f, top - 1.2f, 0.f}, {1.16f, 0.22f})
              .Paint(palette::kWhite, kBacklit);
  arch.Mirror();
  // The board's ends lie inside the legs, whose inner edge at this height is at least 1.6 m in
  // from leg, so no gap shows.
  return arch + shapes::Block({-leg + 1.f, kClearance, -0.3f}, {leg - 1.f, top, 0.3f}).Paint(palette::kNavy);
}

Shape CheckArch(float half) {
  constexpr float kBoard = 1.7f;
  return Arch(half, theme::kNitro, kBoard) +
         Caption("CHECKPOINT", 0.95f, kClearance + kBoard / 2.f, 0.6f, half - 1.6f)
             .Paint(palette::kWhite, finishes::kLamp);
}

Shape CheckCurtain(float half) {
  const float x = half + kShoulder;
  // Only the corners are coloured; blending between them fades the curtain from 0.55 at the ground
  // to nothing at 2.6 m.
  return shapes::Quad({-x, 0.f, 0.f}, {-x, 2.6f, 0.f}, {x, 2.6f, 0.f}, {x, 0.f, 0.f}).Paint([](Vec3 point) {
    return theme::kNitro.WithAlpha(point.y > 0.f ? 0.f : 0.55f);
  });
}

Shape FinishArch(float half) {
  constexpr float kBoard = 2.4f;
  const float middle = kClearance + kBoard / 2.f;
  const float words = half * 0.5f;
  // The flags take what the caption leaves. With a half width of 10 the words keep within 5 m of
  // the middle and the flags run from 5.4 to 9.6, in 5 columns of 0.84. Three rows fill the
  // board's height.
  Shape flags = Chequer(words + 0.4f, half - 0.4f, 3, kBoard / 3.f).Mirror().Finish(kBacklit);
  // The chequer is made lying flat, so it is stood up and set 2 cm in front of the board's face at
  // -0.3, then repeated on the other face.
  return Arch(half, palette::kRed, kBoard) +
         flags.Rotate(Vec3(-90.f, 0.f, 0.f)).Move({0.f, middle, -0.32f}).Radial(2) +
         Caption("FINISH", 1.4f, middle, 0.6f, words).Paint(palette::kYellow, finishes::kLamp);
}

Shape FinishLine(float half) { return Chequer(-half, half, 4, 1.f); }

// Neither loops nor plays by itself: it shows nothing until a particle is emitted, one as wide as
// the road that fades out in 0.3 s.
ParticleSystem& AddFlash(Node& root, float width) {
  auto& flash = root.AddChild("Flash", {kUp * (kClearance - 1.f)}).Add<ParticleSystem>();
  flash.main = {
      .loop = false, .playOnEnable = false, .startLifetime = 0.3f, .startSpeed = 0.f, .startSize = width};
  flash.look.additive = true;
  flash.colorOverLifetime = {{{0.f, kWhite}, {1.f, kWhite.WithAlpha(0.f)}}};
  return flash;
}

template <class Point>
Point& AddRespawn(Node& root, Node& marker) {
  Point& point = root.Add<Point>();
  point.offset = kRespawnLift;
  point.renderObject = marker;
  // Only a starting value: the city sets it to true on its own safe points after building them.
  point.onlyShowOnFreeState = false;
  return point;
}

}  // namespace

void BuildSpeedTrap(Node& root, float width) {
  AddModel(root, "SpeedGantry", width, SpeedGantry, materials::Matt());
  AddModel(root, "SpeedMarks", width, SpeedMarks, materials::Marking()).drawDistance = 150.f;
  ParticleSystem& flash = AddFlash(root, width);
  AddMinimapIcon(root, Marker::SpeedTrap).size = 32.f;
  AddGateTrigger(root, width + 2.f * kShoulder, kClearance);
  auto& trap = root.Add<world::SpeedCapurePoint>();
  // The handler keeps a reference to the flash, which therefore has to live as long as the handler
  // can be called.
  trap.onCaptured.Add(flash, [&flash] { flash.Emit(1); });
  PlayOn(trap.onCaptured, sounds::kSpeedCamera);
}

world::SafePoint& BuildSafePoint(Node& root, float width) {
  // The chevrons have one size, so a width of 0 lets all safe points share a mesh; the real width
  // goes to the trigger alone.
  MeshRenderer& marker = AddModel(root, "SafeChevrons", 0.f, SafeChevrons, HologramMaterial());
  marker.drawDistance = 90.f;
  AddGateTrigger(root, width, kClearance);
  return AddRespawn<world::SafePoint>(root, marker.GetNode());
}

world::CheckPoint& BuildCheckPoint(Node& root, float width) {
  AddModel(root, "CheckArch", width, CheckArch, materials::Matt());
  Node& curtain = AddModel(root, "CheckCurtain", width, CheckCurtain, HologramMaterial()).GetNode();
  // Out to the house fronts and well above the arch: a missed checkpoint would leave the finish shut.
  AddGateTrigger(root, 2.f * width, 4.f * kClearance);
  // Only the curtain is handed over as the point's renderObject, not the arch.
  auto& point = AddRespawn<world::CheckPoint>(root, curtain);
  PlayOn(point.OnContact, sounds::kCheckpoint);
  return point;
}

world::MissionSummeryPoint& BuildFinish(Node& root, float width) {
  AddModel(root, "FinishArch", width, FinishArch, materials::Matt());
  AddModel(root, "FinishLine", width, FinishLine, materials::Marking());
  AddMinimapIcon(root, Marker::Finish).staysOnRim = true;
  AddGateTrigger(root, 2.f * width, 4.f * kClearance);
  auto& finish = root.Add<world::MissionSummeryPoint>();
  finish.isComplete = true;
  finish.delayByBikeSpeed = finish.delayByRagdollSpeed = 0.f;
  return finish;
}

void BuildTeleportZone(Node& root, Vec3 size) {
  using Target = world::ContactObject::ContactTarget;
  // Centred on the root, so the caller places the root half the box's height below the surface
  // that it wants.
  AddTrigger<BoxCollider>(root, size);
  // A component holds a single target, so two of them share the one trigger.
  for (const Target target : {Target::All, Target::Bot}) root.Add<world::TeleportZone>().target = target;
}

}  // namespace ks::content
