/*
 * Builds the scenery of a race course and hangs it on the level node. Scenery makes shapes in
 * local space, and Put adds each, posed along the course, to the map square it stands in, so that
 * DressRace can turn a square into one mesh. What changes or is shared stays out of that merge:
 * the lamps and the road paint are cached meshes on nodes of their own. The barriers exist twice,
 * as blocks in the merge and as colliders on separate nodes, and BarrierPose places both, so they
 * agree. AddGridBox stands apart and paints one place of the grid.
 */
#include "content/racing/dressing.h"

#include <map>

#include "content/modelling/shapes.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/layers.h"
#include "world/racing/start_lights.h"

namespace ks::content {
namespace {

constexpr float kHalf = city::kRoadHalfWidth;
// From the middle of the road to the line on which flags and crowd barriers stand, 0.9 outside the
// road's edge.
constexpr float kVerge = kHalf + 0.9f;
constexpr float kGantryAhead = 14.f;  ///< Of the line: from the grid, its title then shows below the timer.
constexpr float kPaintLift = 0.025f;
constexpr float kTileSize = 160.f;  ///< Dressing is merged into one mesh for each square of this size.
constexpr float kDrawDistance = 380.f;
constexpr Finish kBacklit{.glow = 0.35f};
// The collider's box. Its x also sets the length of the visible row; its depth of 0.6 matches the
// foot of a block, which runs from -0.3 to 0.3.
constexpr Vec3 kBarrierSize{kHalf - 0.6f, 1.2f, 0.6f};
constexpr float kBoardFoot = 5.6f;  ///< Of the arch's board, from the road.
constexpr float kBoardTop = 7.8f;
/// Where the start lamps hang under the board, across it from the left. They face the grid.
constexpr std::array kLampSpots{-1.5f, -0.5f, 0.5f, 1.5f};
constexpr float kLampHeight = kBoardFoot - 0.55f;

using Tiles = std::map<std::pair<int, int>, Shape>;

// The position of the pose alone picks the square, so a shape that straddles a border goes whole
// into one of them. Rounding is downward, also below zero: x = 170 and z = -10 give the square (1,
// -1). A square's first shape creates its entry.
void Put(Tiles& tiles, Shape shape, const Pose& pose) {
  const Vec3 cell = pose.position / kTileSize;
  tiles[{FloorToInt(cell.x), FloorToInt(cell.z)}] += shape.Transform(pose);
}

Shape Gantry(const RaceCourse& course) {
  constexpr float kLeg = kVerge + 0.5f;
  Shape side = shapes::Block({kLeg - 0.6f, 0.f, -0.6f}, {kLeg + 0.6f, kBoardTop + 0.7f, 0.6f}, 0.1f)
                   .Paint(course.color, kBacklit)
                   .PaintBeyond(kUp, kDown, palette::kCharcoal);
  side += shapes::Box({1.26f, 0.35f, 1.26f})
              .Move({kLeg, 2.f, 0.f})
              .Repeat(4, kUp * 0.9f)
              .Paint(course.trim, kBacklit);
  for (const float y : {kBoardFoot, kBoardTop})
    side += shapes::Beam({0.f, y, 0.f}, {kLeg, y, 0.f}, {0.8f, 0.3f}).Paint(course.color, kBacklit);
  // The housings of the start lamps; the lamps themselves change, so they are drawn apart (`AddStartLights`).
  for (const float x : {0.5f, 1.5f})
    side += shapes::Box({0.85f, 0.85f, 0.4f}, 0.08f).Move({x, kLampHeight, 0.f}).Paint(palette::kRubber);
  Shape title = shapes::Lettering(course.title, 1.1f, 0.2f).Paint(palette::kWhite, finishes::kLamp);
  // The factor is capped at 1, so a short title keeps its size and a wide one shrinks until its
  // right edge is 0.5 inside the road's.
  title.Scale(std::min(1.f, (kHalf - 0.5f) / title.Max().x));
  // One leg and its half of the beams are built first and doubled here. The board already spans
  // both sides, and a mirrored title would read backwards, so both join after this. Radial then
  // gives the title a second copy for the other face.
  side.Mirror();
  side +=
      shapes::Block({-kLeg, kBoardFoot, -0.25f}, {kLeg, kBoardTop, 0.25f}).Paint(palette::kNavy, kBacklit);
  return side + title.Move({0.f, (kBoardFoot + kBoardTop) / 2.f, -0.3f}).Radial(2);
}

/// A tall sail on a pole, which bellies away from the road on `side`.
Shape Flag(const RaceCourse& course, float side, bool isTrim) {
  Shape sail = shapes::Extrude({{0.f, 1.5f}, {0.8f, 1.9f}, {1.05f, 3.9f}, {0.75f, 4.9f}, {0.f, 5.3f}}, 0.04f)
                   .Paint(isTrim ? course.trim : course.color, kBacklit)
                   .PaintBeyond(kUp * 2.6f, {0.5f, -1.f, 0.f}, palette::kWhite);
  sail += shapes::Rod(kZero, kUp * 5.35f, 0.05f, 4).Paint(palette::kWhite);
  // The sail is drawn toward +x, so half a turn about the pole points it away from the road on the
  // left.
  return sail.Rotate(Vec3(0.f, side > 0.f ? 0.f : 180.f, 0.f));
}

/// It points right for a `turn` of 1 and left for -1.
Shape Chevron(const RaceCourse& course, float turn) {
  constexpr float kHeight = 2.3f;
  // Thicker than the board behind it, 0.14 against 0.08, so that the arrow is not buried in it.
  Shape arrow = shapes::Extrude(
      {{-0.6f, -0.6f}, {-0.05f, -0.6f}, {0.6f, 0.f}, {-0.05f, 0.6f}, {-0.6f, 0.6f}, {0.05f, 0.f}}, 0.14f);
  arrow.Paint(palette::kWhite, finishes::kLamp).Rotate(Vec3(0.f, turn > 0.f ? 0.f : 180.f, 0.f));
  arrow += shapes::Box({1.7f, 1.5f, 0.08f}).Paint(course.color, kBacklit);
  // Scaled before it is raised, so the sign grows about its own centre and that centre stays at
  // 2.3. The board's lower edge is then at 2.3 - 0.75 * 1.35 = 1.29, where the top of the post, at
  // 1.3, just meets it.
  return arrow.Scale(1.35f).Move(kUp * kHeight) +
         shapes::Rod(kZero, kUp * (kHeight - 1.f), 0.07f, 4).Paint(palette::kSteel);
}

/// A row of water-filled blocks along x, centred on the origin.
Shape Barrier(const RaceCourse& course, float length) {
  // Blocks are about 1.8 long and are stretched or squeezed to fill the length exactly: 3.6 gives
  // two, with a pitch of 1.8. The length must be above 0.9, or the count rounds to zero and the
  // pitch has no value.
  const int count = RoundToInt(length / 1.8f);
  const float pitch = length / static_cast<float>(count);
  const Shape block = shapes::ExtrudeSide({{-0.3f, 0.f},
                                           {0.3f, 0.f},
                                           {0.3f, 0.2f},
                                           {0.12f, 0.45f},
                                           {0.1f, 1.f},
                                           {-0.1f, 1.f},
                                           {-0.12f, 0.45f},
                                           {-0.3f, 0.2f}},
                                          pitch - 0.08f);
  Shape row;
  for (int i = 0; i < count; ++i) {
    // Move changes a shape in place, hence the copy. For a length of 3.6 the centres fall at -0.9
    // and 0.9.
    row += block.Copy()
               .Move(kRight * ((static_cast<float>(i) + 0.5f) * pitch - length / 2.f))
               .Paint(i % 2 ? palette::kWhite : course.color, kBacklit);
  }
  return row;
}

Shape Fan(RandomStream& random) {
  constexpr Rgba kShirts[] = {palette::kRed,  palette::kYellow, palette::kTeal,  palette::kBlue,
                              palette::kPink, palette::kWhite,  palette::kOrange};
  constexpr Rgba kSkins[] = {palette::kSand, palette::kWood, palette::kBrick, palette::kCream};
  const Rgba skin = random.Pick(kSkins);
  const Vec3 hand = random.Chance(0.6f) ? Vec3(0.45f, 1.95f, 0.1f) : Vec3(0.3f, 0.95f, 0.25f);
  Shape fan = shapes::Cone({0.12f, 0.f, 0.f}, {0.09f, 0.9f, 0.f}, 0.07f, 0.11f, 4).Paint(palette::kNavy);
  fan += shapes::Rod({0.22f, 1.4f, 0.f}, hand, 0.055f, 4).Paint(skin);
  // Doubles the one leg and arm made so far; the body and head lie on the middle line and so come
  // after it.
  fan.Mirror();
  fan += shapes::Cone(kUp * 0.85f, kUp * 1.48f, 0.19f, 0.24f, 6).Paint(random.Pick(kShirts), kBacklit);
  fan += shapes::Sphere(0.14f, 6).Move(kUp * 1.63f).Paint(skin);
  return fan.Scale(random.Range(0.92f, 1.08f)).Rotate(Vec3(0.f, random.Range(55.f, 125.f), 0.f));
}

void AddCrowd(Tiles& tiles, const RaceCourse& course, float from, float to) {
  constexpr float kStretch = 3.6f;
  // Seeded by where the stretch ends, so that a course gets the same crowd whenever it is built.
  // The stretch at the start ends at 13, which is its seed.
  RandomStream random(static_cast<uint64_t>(std::abs(to)));
  // The last step may reach a little past `to`. From -25 to 13 it begins at 11, and its fans stand
  // at 11, 12.2 and 13.4.
  for (float at = from; at < to; at += kStretch) {
    for (const float side : {-1.f, 1.f}) {
      Put(tiles, Barrier(course, kStretch).Rotate(Vec3(0.f, 90.f, 0.f)), course.At(at, side * kVerge));
      for (int i = 0; i < 3; ++i) {
        const float along = at + static_cast<float>(i) * kStretch / 3.f;
        Put(tiles, Fan(random).Move(kUp * city::kKerbHeight),
            course.At(along, side * (kVerge + random.Range(0.7f, 1.9f))));
      }
    }
  }
}

/// Flags along the straights, and chevrons round the outside of the bends.
void LineTheRoad(Tiles& tiles, const RaceCourse& course) {
  constexpr float kSpacing = 16.f;
  constexpr float kBend = 4.5f;  // Degrees from one to the next.
  for (int i = 2; static_cast<float>(i) * kSpacing < course.Length(); ++i) {
    const float at = static_cast<float>(i) * kSpacing;
    const Vec3 here = course.At(at).position;
    if (course.ClearanceAt(at) < city::kStopLine) continue;
    // The angle between the way in and the way out, over 16 to either side and without the slope.
    // A turn of 10 is a bend to the right: its chevron points right and stands on the left.
    const float turn = SignedAngle(Flat(here - course.At(at - kSpacing).position),
                                   Flat(course.At(at + kSpacing).position - here), kUp);
    if (std::abs(turn) > kBend) {
      Put(tiles, Chevron(course, turn), course.At(at, -Sign(turn) * (kVerge + 0.5f)));
    } else if (i % 2 == 0) {
      // Even places only, so a pair comes at most once in 32. The colours alternate: the main one
      // at 32, the trim at 64.
      for (const float side : {-1.f, 1.f})
        Put(tiles, Flag(course, side, i % 4 == 0), course.At(at, side * kVerge));
    }
  }
}

/// Only the lane that leads in is barred, so that cars can still leave the course.
Pose BarrierPose(const Pose& mouth) {
  // With a row of kHalf - 0.6 centred here, the barrier runs from the road's edge at -kHalf to
  // -0.6, just short of the middle line.
  return {mouth.TransformPoint({-kHalf / 2.f - 0.3f, 0.f, -1.f}), mouth.rotation};
}

Tiles Scenery(const RaceCourse& course) {
  Tiles tiles;
  Put(tiles, Gantry(course), course.At(kGantryAhead));
  AddCrowd(tiles, course, -25.f, kGantryAhead - 1.f);
  AddCrowd(tiles, course, course.Length() - 28.f, course.Length() + 14.f);
  LineTheRoad(tiles, course);
  for (const Pose& street : course.sideStreets)
    Put(tiles, Barrier(course, kBarrierSize.x), BarrierPose(street));
  // Three in a row, at -2.4, 0 and 2.4 about the middle of the barred lane.
  for (const auto& [beyond, turn] : course.corners)
    Put(tiles, Chevron(course, turn).Move({-2.4f, 0.f, 0.4f}).Repeat(3, kRight * 2.4f), BarrierPose(beyond));
  return tiles;
}

// The model is built only if the name is not cached yet, so a name must stand for one model; the
// places of a grid all share "racing/grid". As a plain function pointer, the model cannot capture
// anything of the course.
void AddPaint(Node& node, std::string_view name, Shape (*model)()) {
  const auto mesh = Resources::Cached<Mesh>(
      name, [model] { return model().Move(kUp * kPaintLift).Paint(palette::kWhite).BuildMesh(); });
  node.Add<MeshRenderer>(mesh, materials::Marking()).castShadows = false;
}

Shape Stripe(Vec2 size, Vec3 centre) { return shapes::Floor(outlines::Rectangle(size)).Move(centre); }

// The ball is set back by 0.12 with a radius of 0.3, so it reaches z = -0.42 and bulges 0.22 out
// of the housing, whose face is at -0.2. As with the paint, a name must keep to one colour and
// finish.
MeshPtr Lamp(std::string_view name, Rgba color, Finish finish) {
  return Resources::Cached<Mesh>(name, [color, finish] {
    return shapes::Sphere(0.3f, 10).Move(kBack * 0.12f).Paint(color, finish).BuildMesh();
  });
}

/// Dark on the grid, one red more at each figure of the count, and all green at GO.
void AddStartLights(Node& level, const RaceCourse& course) {
  Node& arch = level.AddChild("StartLights", course.At(kGantryAhead));
  auto& lights = arch.Add<world::StartLights>();
  lights.darkLamp = Lamp("racing/lamp-dark", palette::kCharcoal, {.gloss = 0.6f});
  lights.countLamp = Lamp("racing/lamp-count", palette::kRed, finishes::kLamp);
  lights.goLamp = Lamp("racing/lamp-go", palette::kGreen, finishes::kLamp);
  // These spots must match the housings that Gantry puts at 0.5 and 1.5 and mirrors. The dark mesh
  // has to be set before this loop, since the lamps begin with it.
  for (const float x : kLampSpots) {
    auto& lamp =
        arch.AddChild("Lamp", {{x, kLampHeight, 0.f}}).Add<MeshRenderer>(lights.darkLamp, materials::Matt());
    lamp.drawDistance = kDrawDistance;
    lamp.castShadows = false;
    lights.lamps.emplace_back(lamp);
  }
}

}  // namespace

void DressRace(Node& level, const RaceCourse& course) {
  // The shapes were already posed along the course, so their nodes need no pose of their own.
  for (auto& [cell, shape] : Scenery(course))
    level.AddChild("Dressing").Add<MeshRenderer>(shape.BuildMesh(), materials::Matt()).drawDistance =
        kDrawDistance;
  AddPaint(level.AddChild("StartLine", course.At(0.f)), "racing/start",
           [] { return Stripe({2.f * kHalf, 0.8f}, kZero); });
  AddStartLights(level, course);

  for (const Pose& street : course.sideStreets) {
    Node& barrier = level.AddChild("Barrier", BarrierPose(street));
    barrier.SetLayer(foundation::layers::kBuilding);
    // Raised by half its height, so that the box stands on the road instead of being half sunk in
    // it.
    barrier.Add<BoxCollider>(kBarrierSize, kUp * (kBarrierSize.y / 2.f));
  }
}

void AddGridBox(Node& spot) {
  AddPaint(spot, "racing/grid", [] {
    // The side stripes reach out to 0.7 + 0.06 = 0.76, which is half of the front stripe's 1.52,
    // so the corners are flush. They end at 1.4 and the front one begins at 1.38, so no gap shows.
    return Stripe({0.12f, 1.f}, {0.7f, 0.f, 0.9f}).Mirror() + Stripe({1.52f, 0.14f}, kForward * 1.45f);
  });
}

}  // namespace ks::content
