// Both lie on the ground: leaving the mission leaves the rider wherever they came to rest.
#include "content/hazards/hazards.h"
#include "content/levels/course_props.h"
#include "content/levels/level_parts.h"
#include "content/props/ramp.h"
#include "content/world/pickups.h"
#include "content/world/trigger.h"
#include "engine/ui/minimap.h"
#include "hud/guide/jump_guide.h"
#include "world/hazards/crash_objects.h"
#include "world/missions/mission_collect_point.h"
#include "world/missions/mission_summery_point.h"

namespace ks::content {
namespace {

constexpr float kRunwayWidth = 9.f;
constexpr float kFieldWidth = 22.f;
constexpr float kCatchWidth = 70.f;  ///< Of the triggers: a crooked jump counts too.
constexpr float kLastBand = 45.f;
constexpr float kFieldBeyondLip = 2.f;

struct Jump {
  Pose start;
  float runUp;
  Ramp ramp;
  int markers;        ///< The target of the level's mission.
  float firstMarker;  ///< Metres beyond the lip.
  float markerSpacing;
  CourseLook look;
  std::string_view title;

  Vec3 Lip() const { return {0.f, ramp.Profile().back().y, runUp + ramp.Profile().back().x}; }
  /// Along the runway, from the start.
  float MarkerAt(int marker) const {
    return Lip().z + firstMarker + markerSpacing * static_cast<float>(marker - 1);
  }
};

Shape Slab(float width, float from, float to) {
  return shapes::Block({-width / 2.f, -2.5f, from}, {width / 2.f, 0.f, to});
}

Shape OnFloor(Shape shape, float z) {
  return shape.Rotate(Vec3(90.f, 0.f, 0.f)).Move({0.f, 0.03f, z}).Paint(palette::kWhite);
}

void AddRunway(Node& site, const Jump& jump) {
  const Shape strip = Slab(kRunwayWidth, -10.f, jump.Lip().z + kFieldBeyondLip);
  AddGround(site, strip + jump.ramp.Solid().Move(kForward * jump.runUp));

  Shape model = strip.Copy().Paint(jump.look.deck) + jump.ramp.Model().Move(kForward * jump.runUp);
  model += course_props::Gantry(jump.title, kRunwayWidth, jump.look, course_props::kStartGantryHeight)
               .Move(kForward * 22.f);
  const int posts = FloorToInt(jump.runUp / 10.f);
  const Vec3 edge(kRunwayWidth / 2.f - 0.2f, 0.f, 0.f);
  model += shapes::Rod(edge, edge + kUp, 0.14f, 5)
               .Repeat(posts, kForward * 10.f)
               .Mirror()
               .Paint(jump.look.accent, finishes::kLamp);
  Show(site, model);
  const Shape chevron =
      shapes::Quad({0.f, 1.f, 0.f}, {0.f, 2.5f, 0.f}, {2.f, 0.f, 0.f}, {2.f, -1.5f, 0.f}).Mirror();
  Show(site, OnFloor(chevron, 6.f).Repeat(posts, kForward * 10.f), materials::Marking());
  BuildNitro(site.AddChild("ItemNitro", {kForward * (jump.runUp - 8.f)}));
}

/// The moment beyond the lip in which to jump off. Whoever lets it pass is tipped off, with less of a throw.
void AddTakeOff(Node& site, const Jump& jump) {
  constexpr Vec3 kWindow{16.f, 16.f, 11.f};
  Node& window = site.AddChild("SlowMotion", {jump.Lip() + Vec3(0.f, -1.f, kWindow.z / 2.f)});
  auto& guide = window.Add<hud::GuideJumpActive>();
  world::SlowMotionComponent& zone = BuildSlowMotionZone(window, kWindow, 0.05f);
  // The second thing to enter is the rider, who has jumped off: that must not slow the game down again.
  zone.TriggerEnter.Add(guide, [&guide, &window, entries = 0]() mutable {
    if (++entries == 1) return guide.Show();
    window.Destroy();
  });
  // Not tied to the guide, which may be the first of the two to go when the level does.
  zone.TriggerExit.Add([] { hud::UIGuideController::ShowJumpGuide(false); });

  Node& tooLate = site.AddChild("TooLate", {jump.Lip() + kForward * (kWindow.z + 3.f)});
  AddTrigger<BoxCollider>(tooLate, Vec3(kCatchWidth, 100.f, 1.f));
  auto& trip = tooLate.Add<world::ForceCrashItem>();
  trip.useTrigger = true;
  trip.extraForce = 0.2f;
}

/// A band of colour for each marker, from cold to hot, with its number on the ground and on two flags.
void AddFieldModel(Node& site, const Jump& jump) {
  const Gradient heat{{{0.f, palette::kBlue},
                       {0.3f, palette::kTeal},
                       {0.55f, palette::kGreen},
                       {0.8f, palette::kYellow},
                       {1.f, palette::kRed}}};
  Shape model = Slab(kFieldWidth, jump.Lip().z + kFieldBeyondLip, jump.MarkerAt(1)).Paint(palette::kNavy);
  Shape paint;
  for (int marker = 1; marker <= jump.markers; ++marker) {
    const float from = jump.MarkerAt(marker);
    const Rgba color = heat.Evaluate(Fraction(marker - 1, jump.markers - 1));
    model +=
        Slab(kFieldWidth, from, from + (marker < jump.markers ? jump.markerSpacing : kLastBand)).Paint(color);
    const Shape number =
        shapes::Lettering(std::to_string(marker), 1.f, 0.22f).Paint(palette::kWhite, finishes::kLamp);
    paint += OnFloor(number.Copy().Scale(jump.markerSpacing * 0.6f), from + jump.markerSpacing / 2.f);
    paint += shapes::Floor(outlines::Rectangle({kFieldWidth, 0.6f}), 0.03f)
                 .Move(kForward * from)
                 .Paint(palette::kWhite);

    Shape flag = shapes::Rod(kZero, kUp * 5.f, 0.12f, 5).Paint(palette::kWhite);
    flag += shapes::Box({3.6f, 2.8f, 0.3f}, 0.1f).Move(kUp * 6.f).Paint(color, kSignage);
    flag += number.Copy().Scale(1.6f).Move({0.f, 6.f, -0.2f}).Radial(2);
    model += flag.Move({-kFieldWidth / 2.f, 0.f, from}).Repeat(2, kRight * kFieldWidth);
  }
  AddGround(site, Slab(kFieldWidth, jump.Lip().z + kFieldBeyondLip, jump.MarkerAt(jump.markers) + kLastBand));
  Show(site, model);
  Show(site, paint, materials::Marking());
}

/// Each opens the next, so that none can be reached from the side.
void AddMarkers(Node& site, const Jump& jump) {
  constexpr Vec3 kSize{kCatchWidth, 200.f, 1.f};
  Ref<world::MissionCollectPoint> next;
  for (int marker = jump.markers; marker >= 1; --marker) {
    Node& node = site.AddChild("Marker", {kForward * jump.MarkerAt(marker)});
    AddTrigger<BoxCollider>(node, kSize);
    auto& point = node.Add<world::MissionCollectPoint>();
    point.isStart = marker == 1;
    point.type = foundation::MissionType::JumpCrash;
    point.collectType = world::MissionCollectPoint::CollectType::SetMaxValue;
    point.value = marker;
    point.useCheckComplete = false;  // The landing is the best part.
    point.nextPoint = std::exchange(next, point);
  }
}

/// Ends the run when the rider has stopped tumbling.
void AddFinish(Node& site, const Jump& jump) {
  const float from = jump.Lip().z;
  const float length = jump.MarkerAt(jump.markers) + 2.f * kLastBand - from;
  Node& node = site.AddChild("Finish", {kForward * (from + length / 2.f)});
  AddTrigger<BoxCollider>(node, Vec3(kCatchWidth, 3.f, length));

  auto& finish = node.Add<world::MissionSummeryPoint>();
  finish.type = foundation::MissionType::JumpCrash;
  finish.isComplete = finish.skipExit = true;
  finish.delayByRagdollSpeed = 4.f;
}

/// Returns the node in whose space the runway runs along +z from the origin.
Node& BuildJump(Node& root, const Jump& jump) {
  MakeLevel(root, foundation::GameMode::JumpCrash, {jump.start.position + kUp * 0.3f, jump.start.rotation});
  Node& site = root.AddChild("Site", jump.start);
  for (const auto add : {AddRunway, AddTakeOff, AddFieldModel, AddMarkers, AddFinish}) add(site, jump);
  auto& track = root.Add<MinimapTrack>();
  track.width = kRunwayWidth;
  track.pieces = {{jump.start.position, site.TransformPoint({0.f, 0.f, jump.Lip().z + kFieldBeyondLip})}};
  return site;
}

/// About the last, straight part of a ramp.
Shape Cannon(const Jump& jump) {
  constexpr float kBore = 5.2f;
  const float length = jump.ramp.straight * 0.7f;
  const Vec3 aim = Euler(-jump.ramp.angle, 0.f, 0.f) * kForward;
  const Vec3 muzzle = jump.Lip() + kUp * 2.f;
  Shape barrel =
      shapes::Lathe(
          {{kBore, -length}, {kBore + 1.2f, -length}, {kBore + 0.5f, 0.f}, {kBore, 0.f}, {kBore, -length}},
          20)
          .Paint(palette::kRed, kSignage);
  barrel += shapes::Torus(kBore + 0.6f, 0.75f, 20)
                .Repeat(4, kDown * (length / 3.f))
                .Paint(palette::kYellow, kSignage);
  Shape wheel = shapes::Torus(5.f, 0.6f, 20).Paint(palette::kBlue);
  wheel += shapes::Rod(kZero, kRight * 5.f, 0.28f, 5).Radial(10).Paint(palette::kYellow);
  wheel += shapes::Cylinder(1.f, 2.f).Paint(palette::kRed);
  wheel.Stand({kBore + 2.4f, 5.f, muzzle.z - length * 0.55f}, kRight).Mirror();
  return barrel.Stand(muzzle, aim) + wheel;
}

}  // namespace

/// Along the pier, between the flyover and the containers.
void BuildLongShot(Node& root) {
  const Jump jump{.start = Facing({512.f, 0.16f, -126.f}, 0.f),
                  .runUp = 135.f,
                  .ramp = {.width = kRunwayWidth, .angle = 12.5f, .straight = 30.f},
                  .markers = 8,
                  .firstMarker = 20.f,
                  .markerSpacing = 6.f,
                  .look = {palette::kNavy, palette::kYellow, palette::kSteel},
                  .title = "LONG SHOT"};
  Node& site = BuildJump(root, jump);
  Show(site, course_props::Hoop(8.f, jump.look).Move(jump.Lip() + Vec3(0.f, 4.f, 1.f)));
  AddPostcard(root, site.TransformPoint({15.f, 20.f, 150.f}), site.TransformPoint({-2.f, 2.f, 205.f}));
}

/// A circus on the north beach.
void BuildHumanCannonball(Node& root) {
  const Jump jump{.start = Facing({240.f, 0.16f, 529.f}, -90.f),
                  .runUp = 150.f,
                  .ramp = {.width = 8.f, .angle = 17.5f, .straight = 36.f},
                  .markers = 10,
                  .firstMarker = 18.f,
                  .markerSpacing = 5.f,
                  .look = {palette::kBlue, palette::kRed, palette::kSteel},
                  .title = "HUMAN CANNONBALL"};
  Node& site = BuildJump(root, jump);
  Shape circus = Cannon(jump);
  for (int i = 0; i < 6; ++i) {
    const auto step = static_cast<float>(i);
    circus += course_props::Balloon(i).Move(
        {i % 2 ? 34.f : -30.f, 30.f + 5.f * step, jump.MarkerAt(1) + 18.f * step});
  }
  Show(site, circus);
  AddPostcard(root, site.TransformPoint({24.f, 14.f, 148.f}), site.TransformPoint({-4.f, 10.f, 200.f}));
}

}  // namespace ks::content
