/*
 * Builds four machines from two mechanisms: ram and stamper share AddPiston, sweeper and windmill
 * share AddRotor. A mechanism makes one heavy body without gravity, gives it colliders, a drawn
 * shape and a component to drive it, and holds it on course with a slider joint or frozen axes.
 * The public functions work out positions and sizes, then add the fixed scenery and a red mark on
 * the road where the danger is.
 */
#include "world/hazards/machines.h"

#include "content/hazards/hazards.h"
#include "content/hazards/warning_paint.h"
#include "content/levels/level_parts.h"
#include "engine/physics/collider.h"
#include "foundation/layers.h"
#include "world/hazards/crash_objects.h"

namespace ks::content {
namespace {

constexpr float kMass = 20'000.f;  // So that no bike disturbs it.
constexpr float kClearance = 0.25f;
constexpr float kDrawDistance = 420.f;

void ShowNearby(Node& node, const Shape& shape) { Show(node, shape).drawDistance = kDrawDistance; }

Shape FloorMark(const Outline& outline) {
  return shapes::Floor(outline, 0.05f).Paint(palette::kRed.Shaded(0.85f));
}

/// The part that moves, and throws whoever it touches.
Rigidbody& MakeDangerous(Node& part) {
  part.SetLayer(foundation::layers::kProp);
  Rigidbody& body = part.Add<Rigidbody>(kMass);
  body.SetUseGravity(false);
  body.interpolate = true;
  part.Add<world::ForceCrashItem>().extraForce = 0.7f;
  return body;
}

/// A head on a rod, half-way through a stroke that runs along `out`. It rests at either end for a moment.
void AddPiston(Node& root, Vec3 middle, Vec3 size, Vec3 out, float stroke, bool isOffBeat) {
  // This gives the thickness as long as `out` is a unit vector along one axis: a ram's size of 1.2
  // in x and an `out` of -1 in x yield 1.2.
  const float thickness = std::abs(Dot(size, out));
  const Vec3 home = middle - out * (stroke + thickness) / 2.f;
  Shape sleeve = shapes::Rod(home - out * (stroke + 0.5f), home, 1.f, 10).Paint(palette::kOrange, kSignage);
  sleeve += shapes::Cylinder(1.25f, 0.5f, 10)
                .Repeat(3, kDown * (stroke / 2.f))
                .Stand(home - out * 0.3f, out)
                .Paint(palette::kCharcoal);
  ShowNearby(root, sleeve);

  // A piston pushes along its own y axis, so one that is turned over runs half a beat late.
  Node& head = root.AddChild("Piston", {middle, FromToRotation(kUp, isOffBeat ? -out : out)});
  // The parent is turned for the sake of the joint, and this child turns back again, so `size` and
  // `out` can be used in the root's axes below.
  Node& level = head.AddChild("Head", {kZero, Inverse(head.LocalRotation())});
  // At full stroke the tail of this rod lies exactly at `home`, the mouth of the sleeve, so no gap
  // opens between the two. Drawn back, it ends 0.5 short of the sleeve's far end.
  ShowNearby(level,
             WarningStripes(shapes::Box(size, 0.15f), 0.7f) +
                 shapes::Rod(kZero, out * -(stroke + thickness / 2.f), 0.62f).Paint(palette::kAsphalt));
  level.SetLayer(foundation::layers::kProp);
  level.Add<BoxCollider>(size);
  auto& piston = head.Add<world::PistonItem>();
  piston.rigid = MakeDangerous(head);
  piston.rigid->drag = 1.f;
  piston.length = 5.f * stroke;
  piston.speed = 1.6f;
  auto& track = head.Add<SliderJoint>();
  track.axis = kUp;
  // Travel counts from the middle and is the same both ways, so a head that is turned over covers
  // the same stretch.
  track.travel = {-stroke / 2.f, stroke / 2.f};
}

/// `bars` are the sizes of boxes that cross at the hub.
void AddRotor(Node& root, Vec3 hub, world::SpinItem::SpinAround around, std::initializer_list<Vec3> bars,
              float spin) {
  Node& rotor = root.AddChild("Spinner", {hub});
  Rigidbody& body = MakeDangerous(rotor);
  Vec3 axis = kZero;
  // The enum's value serves as the index of the axis, so Y has to be 1 and Z has to be 2.
  axis[static_cast<int>(around)] = 1.f;
  Shape model = shapes::Rod(axis * -0.7f, axis * 0.9f, 1.f, 10).Paint(palette::kRed, kSignage);
  for (const Vec3& bar : bars) {
    rotor.Add<BoxCollider>(bar);
    model += WarningStripes(shapes::Box(bar, 0.12f), 0.6f);
  }
  ShowNearby(rotor, model);

  const Vec3 inWorld = root.TransformDirection(axis);
  body.freezePosition = kAllAxes;
  // The freeze applies to world axes, hence the conversion. After a quarter turn the windmill's z
  // axis is the world's x, which then stays free while the others are held. At 45 degrees both
  // components would be 0.71 and two axes would be left free.
  body.freezeRotation = {std::abs(inWorld.x) < 0.5f, std::abs(inWorld.y) < 0.5f, std::abs(inWorld.z) < 0.5f};
  // The size of `spin` goes into this limit alone, and its sign into the torque alone, so a faster
  // machine has a higher limit and not a stronger push.
  body.maxAngularSpeed = std::abs(spin);
  auto& spinner = rotor.Add<world::SpinItem>();
  spinner.body = body;
  spinner.spinAround = around;
  spinner.torque = 0.05f * Sign(spin);
}

}  // namespace

void BuildRam(Node& root, float side, bool isOffBeat) {
  constexpr Vec3 kHead{1.2f, 2.6f, 4.f};
  const Vec3 out = kRight * side;
  // The head is 1.2 thick and travels 7, so its centre runs from -0.6 to 6.4 and its front face
  // from the root's origin to exactly kRamReach.
  const Vec3 middle = out * (kRamReach - kHead.x) / 2.f + kUp * (kHead.y / 2.f + kClearance);
  AddPiston(root, middle, kHead, out, kRamReach, isOffBeat);
  Shape bed =
      shapes::Box({kRamReach + 3.f, 1.4f, 3.f}, 0.2f).Move(out * -(kRamReach / 2.f + 1.7f) + kDown * 0.6f);
  ShowNearby(root, bed.Paint(palette::kSteel) +
                       FloorMark(outlines::Rectangle({kRamReach, kHead.z})).Move(out * (kRamReach / 2.f)));
}

void BuildStamper(Node& root, float width, bool isOffBeat) {
  constexpr float kStroke = 4.5f;
  const Vec3 head(width - 0.3f, 1.8f, 3.5f);
  AddPiston(root, kUp * (kClearance + (head.y + kStroke) / 2.f), head, kDown, kStroke, isOffBeat);
  ShowNearby(root, FloorMark(outlines::Rectangle({head.x, head.z})));
}

void BuildSweeper(Node& root, float reach, float spin) {
  AddRotor(root, kUp * 1.f, world::SpinItem::SpinAround::Y, {{2.f * reach, 0.9f, 0.7f}}, spin);
  ShowNearby(root, FloorMark(outlines::Circle(reach, 28)) +
                       shapes::Cylinder(1.3f, 0.6f, 10).Paint(palette::kCharcoal));
}

void BuildWindmill(Node& root, float reach, float spin) {
  // The corners of a sail swing lower than the middle of its tip, which the extra 0.1 makes up
  // for: with a reach of 6 a corner comes 6.06 below a hub at 6.35.
  const Vec3 hub = kUp * (reach + kClearance + 0.1f);
  AddRotor(root, hub, world::SpinItem::SpinAround::Z, {{2.f * reach, 1.7f, 0.6f}, {1.7f, 2.f * reach, 0.5f}},
           spin);
  const Vec3 foot(reach + 2.f, -1.5f, 1.4f);
  const Vec3 top = hub + kForward * foot.z;
  const Vec3 shoulder(foot.x, hub.y * 0.6f, foot.z);
  // The first point has its x set to zero, below the road's middle, so the mirrored half meets it
  // there and the two legs form one frame.
  Shape frame =
      shapes::Tube(paths::Bent({foot * Vec3(0.f, 1.f, 1.f), foot, shoulder, top}, 2.f), 0.5f, 6).Mirror();
  ShowNearby(root, frame.Paint(palette::kSteel) + FloorMark(outlines::Rectangle({reach * 1.1f, 1.6f})));
}

}  // namespace ks::content
