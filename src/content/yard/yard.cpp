/*
 * Builds a test ground for bikes out of plain shapes, as a scene of four stages. Fixed scenery
 * goes through one Scenery, which gathers visible shapes into a static batch and gives collision
 * shapes nodes of their own; loose props are separate nodes with rigid bodies. The stages list the
 * ground ahead of the props and the bike, which rest on it.
 */
#include "content/yard/yard.h"

#include "content/effects/effects_manager.h"
#include "content/managers/data_hub.h"
#include "content/managers/managers.h"
#include "content/modelling/shapes.h"
#include "content/props/clutter.h"
#include "content/props/ramp.h"
#include "content/sky/sky.h"
#include "content/yard/test_rider.h"
#include "engine/animation/camera_brain.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/static_batch.h"
#include "foundation/layers.h"

namespace ks::content {
namespace {

namespace layers = foundation::layers;

constexpr float kHalfWidth = 90.f;
constexpr float kFirstZ = -170.f;
constexpr float kLastZ = 1600.f;
constexpr float kTile = 30.f;
constexpr Vec3 kSkidPad{0.f, 0.f, -80.f};

/// Collects what never moves, for drawing in a few calls.
class Scenery {
 public:
  explicit Scenery(Node& scene) : root_(scene.AddChild("Scenery")) {}

  void Draw(const Shape& shape, const MaterialPtr& material = materials::Matt(), bool castShadows = true) {
    batch_.Add(shape.Build(), material, {}, {.castShadows = castShadows});
  }
  // Makes a node with a collider and no renderer, so that what is hit can be simpler than what is
  // drawn.
  void Collide(const std::string& name, const Shape& shape, Layer layer) {
    Node& node = root_.AddChild(name);
    node.SetLayer(layer);
    node.Add<MeshCollider>(std::make_shared<MeshData>(shape.Build()));
  }
  void AddWall(const std::string& name, Vec3 min, Vec3 max) {
    Draw(shapes::Block(min, max)
             .Paint(palette::kConcrete)
             .PaintBeyond(max - kUp * 0.5f, kUp, palette::kRed)
             .DarkenFeet(0.6f));
    Collide(name, shapes::Block(min, max), layers::kBuilding);
  }
  // Drawn shapes reach the scene only here, so it must follow the last Draw.
  void Finish() { batch_.Build(root_); }

 private:
  Node& root_;
  StaticBatch batch_{300.f};
};

Shape Patch(Vec2 centre, Vec2 size) {
  return shapes::Floor(outlines::Rectangle(size)).Move({centre.x, 0.f, centre.y});
}

void AddGround(Scenery& scenery) {
  // The first tile's centre is (-75, -155). Repeating it 180 / 30 = 6 times across and 1770 / 30 =
  // 59 times along fills the pier exactly; both spans must stay multiples of `kTile`, or the
  // rounded counts leave a gap or an overhang.
  Shape ground = Patch({kTile / 2 - kHalfWidth, kFirstZ + kTile / 2}, Vec2(kTile));
  ground.Repeat(RoundToInt(2 * kHalfWidth / kTile), kRight * kTile)
      .Repeat(RoundToInt((kLastZ - kFirstZ) / kTile), kForward * kTile);
  scenery.Draw(ground.Paint(palette::kAsphalt), materials::Ground(), false);
  scenery.Collide("Ground", ground, layers::kGround);

  // These walls start at y = -4, below the sea at -3, so that no gap opens under the pier's edge.
  for (const float side : {-1.f, 1.f}) {
    scenery.AddWall("SideWall", {side * kHalfWidth - 0.5f, -4.f, kFirstZ},
                    {side * kHalfWidth + 0.5f, 2.f, kLastZ});
  }
  scenery.AddWall("BackWall", {-kHalfWidth, -4.f, kFirstZ - 1.f}, {kHalfWidth, 2.f, kFirstZ});
  scenery.AddWall("EndWall", {-kHalfWidth, -4.f, kLastZ}, {kHalfWidth, 6.f, kLastZ + 1.f});
  scenery.AddWall("ThinWall", {52.f, 0.f, 150.f}, {68.f, 4.f, 150.3f});
}

void AddMarkings(Scenery& scenery) {
  // Dashes 4 m long every 10 m: the first is centred on z = 12, the last on 12 + 157 * 10 = 1582,
  // short of the end wall.
  Shape white = Patch({0.f, 12.f}, {0.25f, 4.f}).Repeat(158, kForward * 10.f);
  white += Patch({-7.5f, 0.f}, Vec2(1.f))
               .Add(Patch({-6.5f, 1.f}, Vec2(1.f)))
               .Repeat(8, kRight * 2.f)
               .Move(kForward * 5.f);
  for (int metres = 100; metres < RoundToInt(kLastZ); metres += 100) {
    // Scaling comes before the rotation: the letters are stretched threefold in height, which then
    // lies along the road. The last number is 1500, since the end wall stands at 1600.
    white += shapes::Lettering(ToText(metres), 1.6f)
                 .Scale({1.f, 3.f, 1.f})
                 .Rotate(Vec3(90.f, 0.f, 0.f))
                 .Move({4.2f, 0.f, metres});
  }
  Shape yellow = Patch({8.2f, 25.f}, {0.3f, 50.f}).Repeat(32, kForward * 50.f).Mirror();
  // A dash is 0.06 of the radius and the pitch of 60 dashes about 0.105 of it, so the rings share
  // one pattern: 1.2 m in every 2.1 m at radius 20. The copies turn about the origin, so the move
  // to the pad comes last.
  for (const float radius : {20.f, 45.f, 70.f})
    yellow += Patch({radius, 0.f}, {0.3f, radius * 0.06f}).Radial(60).Move(kSkidPad);
  // Raised by 5 mm, or the markings would lie in the ground's plane and flicker against it.
  scenery.Draw((white.Paint(palette::kWhite) + yellow.Paint(palette::kYellow)).Move(kUp * 0.005f),
               materials::Marking(), false);
}

void AddRamps(Scenery& scenery) {
  const std::pair<Ramp, Vec3> ramps[] = {
      {{.angle = 15.f}, {30.f, 0.f, 150.f}},
      {{.width = 9.f, .angle = 20.f, .straight = 6.f}, {-30.f, 0.f, 250.f}}};
  for (const auto& [ramp, foot] : ramps) {
    scenery.Draw(ramp.Model().Move(foot));
    scenery.Collide("Ramp", ramp.Solid().Move(foot), layers::kGround);
  }
}

void AddContainers(Scenery& scenery) {
  static constexpr Rgba kColors[] = {palette::kRed, palette::kTeal, palette::kYellow, palette::kBlue,
                                     palette::kOrange};
  // The fixed seed repeats the same layout on every run. One more or one fewer draw in the loop
  // shifts the stacks after it.
  RandomStream random(3);
  for (float z = 20.f; z < kLastZ - 20.f; z += random.Range(14.f, 50.f)) {
    const Vec3 foot(random.Chance(0.5f) ? random.Range(-84.f, -46.f) : random.Range(74.f, 84.f), 0.f, z);
    const int height = random.Range(1, 4);
    for (int level = 0; level < height; ++level) {
      scenery.Draw(
          clutter::Container(random.Pick(kColors)).Move(foot + kUp * (clutter::kContainerSize.y * level)));
    }
    // One box covers the whole stack. It is centred on its middle and so raised by half its
    // height, whereas each drawn container is placed by its foot.
    const Vec3 size = clutter::kContainerSize * Vec3(1, height, 1);
    scenery.Collide("Containers", shapes::Box(size).Move(foot + kUp * (size.y / 2)), layers::kBuilding);
  }
}

void AddGantry(Scenery& scenery) {
  Shape gantry = shapes::Block({9.f, 0.f, 39.6f}, {9.8f, 8.f, 40.4f}, 0.08f)
                     .Mirror()
                     .Paint(palette::kSteel)
                     .DarkenFeet(1.5f);
  gantry += shapes::Block({-9.f, 5.8f, 39.7f}, {9.f, 8.f, 40.3f}).Paint(palette::kNavy);
  // The letters are set 4 cm in front of the beam, whose face is at z = 39.7, or it would hide
  // them.
  gantry += shapes::Lettering("KICKSTAND YARD", 1.15f).Move({0.f, 6.9f, 39.66f}).Paint(palette::kYellow);
  scenery.Draw(gantry);
}

void BuildScenery(Node& scene) {
  Scenery scenery(scene);
  for (const auto add : {AddGround, AddMarkings, AddRamps, AddContainers, AddGantry}) add(scenery);
  scenery.Finish();
}

void AddProps(Node& scene, const std::string& name, const Shape& model, Vec3 size, float mass,
              const std::vector<Vec3>& places) {
  const MeshPtr mesh = model.BuildMesh();
  for (const Vec3& place : places) {
    Node& prop = scene.AddChild(name, {.position = place});
    prop.SetLayer(layers::kProp);
    prop.Add<MeshRenderer>(mesh, materials::Matt());
    // A place is where the prop's foot stands, so the box's centre is raised by half its height.
    prop.Add<BoxCollider>(size, kUp * (size.y / 2));
    prop.Add<Rigidbody>(mass).interpolate = true;
  }
}

void AddBrazier(Node& scene, Vec3 place) {
  Node& brazier = scene.AddChild("Brazier", {.position = place});
  brazier.Add<MeshRenderer>(clutter::Drum(palette::kCharcoal).BuildMesh(), materials::Matt());
  ParticleSystem& fire = brazier.AddChild("Fire", {kUp, Euler(-90.f, 0.f, 0.f)}).Add<ParticleSystem>();
  fire.main = {.startLifetime = {1.4f, 2.2f},
               .startSpeed = {1.2f, 2.f},
               .startSize = {0.5f, 0.8f},
               .startRotation = {0.f, 360.f},
               .acceleration = {0.5f, 0.2f, 0.f}};
  // With lives of 1.4 to 2.2 s, this keeps some 36 to 57 puffs in the air.
  fire.emission.rateOverTime = 26.f;
  fire.shape = {.radius = 0.15f, .angle = 9.f};
  fire.look.sprite = ParticleSprite::Puff;
  fire.sizeOverLifetime = Curve::Linear({{0.f, 1.f}, {1.f, 3.f}});
  // Fire turns to smoke about a third of the way through, and alpha reaches 0 at the end, so no
  // puff vanishes abruptly at its largest.
  fire.colorOverLifetime = {{{0.f, palette::kYellow},
                             {0.18f, palette::kOrange},
                             {0.36f, palette::kAsphalt.WithAlpha(0.6f)},
                             {1.f, palette::kSteel.WithAlpha(0.f)}}};
}

void BuildProps(Node& scene) {
  AddProps(scene, "Cone", clutter::Cone(), clutter::kConeSize, 4.f,
           {{-12, 0, 14}, {-12, 0, 17}, {-12, 0, 20}, {-12, 0, 23}});
  // The top crate starts in the air, so that every run has something to simulate.
  AddProps(scene, "Crate", clutter::Crate(), clutter::kCrateSize, 15.f,
           {{-12.6f, 0, 28}, {-11.4f, 0, 28}, {-12, 1.6f, 28}});
  AddProps(scene, "Drum", clutter::Drum(palette::kBlue), clutter::kDrumSize, 20.f,
           {{-12.5f, 0, 34}, {-11.5f, 0, 34.4f}});
  AddBrazier(scene, {-9.5f, 0.f, 21.f});
}

void BuildSurroundings(Node& scene) {
  BuildSky(scene.AddChild("Sky"));
  BuildSea(scene.AddChild("Sea", {.position = {0.f, -3.f, 700.f}}));
  Node& camera = scene.AddChild("YardCamera", {{-3.f, 3.f, 6.f}, Euler(4.f, -10.f, 0.f)});
  camera.Add<Camera>().depth = -100;
  camera.Add<CameraBrain>();
}

void BuildRider(Node& scene) { AddTestRider(scene, {}); }

}  // namespace

// The rider goes in last: it waits for DataManager when it starts, and Ride calls
// GameStateManager.
void AddTestRider(Node& scene, const Pose& spot) {
  BuildGameStateManager(scene.AddChild("GameStateManager"));
  BuildDataManager(scene.AddChild("DataManager"));
  BuildSoundManager(scene.AddChild("SoundManager"));
  BuildAudioListener(scene.AddChild("AudioListener"));
  BuildObjectPool(scene.AddChild("ObjectPool"));
  BuildEffectsManager(scene.AddChild("Effects"));
  scene.AddChild("TestRider", spot).Add<TestRider>();
}

SceneDefinition YardScene() {
  return {.name = "yard", .stages = {BuildSurroundings, BuildScenery, BuildProps, BuildRider}};
}

}  // namespace ks::content
