// What lines the pavements and cannot be knocked over.
#include "content/city/architecture.h"
#include "content/city/fixtures.h"
#include "content/modelling/shapes.h"

namespace ks::content::city {
namespace {

constexpr float kKerbside = 9.6f;
constexpr float kRingSide = 12.8f;  ///< Racers need the room.
constexpr float kSpacing = 15.f;
// Shared by the mast's shape and by its post in AddStreetFurniture, so what is seen and what is
// hit stay together.
constexpr Vec3 kMastFoot{9.8f, kKerbHeight, kSignalHead.z + 0.3f};

Shape SignalMast() {
  const Vec3 corner = kMastFoot + kUp * (kSignalHead.y + 0.3f);
  Shape mast = Silo(kMastFoot, 0.14f, kSignalHead.y + 0.7f, 0.1f, 5) +
               shapes::Beam(corner, {kSignalHead.x, corner.y, corner.z}, Vec2(0.14f));
  mast.Paint(palette::kCharcoal);
  mast += shapes::Box({0.9f, 2.2f, 0.1f}).Move(kSignalHead + kForward * 0.2f).Paint(palette::kYellow);
  // Smaller than the yellow plate and set in front of it, so that a yellow border 0.11 wide shows
  // at the sides and 0.12 at top and bottom.
  mast += shapes::Box({0.68f, 1.96f, 0.2f}).Move(kSignalHead + kForward * 0.12f).Paint(palette::kRubber);
  return mast + shapes::Box({1.7f, 0.42f, 0.05f})
                    .Move(corner + Vec3(-2.2f, -0.3f, -0.1f))
                    .Paint(palette::kGreen.Shaded(0.75f));
}

/// Lamps and trees take turns along the right side of a line.
void LineWith(Scenery& scenery, const Path& line, bool isRing, RandomStream& random) {
  const float length = LengthOf(line);
  const int places = RoundToInt(length / kSpacing);
  for (int i = 0; i < places; ++i) {
    // The odd fractions put each place in the middle of its share of the line. A length of 60
    // gives 4 places, at 7.5, 22.5, 37.5 and 52.5. A line too short for one place gets none, and
    // the loop never divides by zero.
    Pose pose = PoseAlong(line, length * Fraction(2 * i + 1, 2 * places), isRing ? kRingSide : kKerbside);
    pose.position.y = kKerbHeight;
    // A skipped place still counts in `i`, so lamps and trees keep their turns beyond the gap.
    if (IsKeptClear(pose.position)) continue;
    const District district = DistrictAt(pose.position);
    if (i % 2 == 0) {
      scenery.copies.push_back({Fixture::Lamp, pose});
      // The lamp needs its post added by hand, whereas Plant adds one itself.
      scenery.AddPost(pose.position, 0.25f);
    } else if (isRing || district != District::Harbour) {
      // The ring has palms in every district. Town streets in the harbour have lamps only, leaving
      // every second place empty.
      scenery.Plant(isRing || district == District::Seafront ? Fixture::Palm : Fixture::Tree, pose.position,
                    random);
      scenery.markings += Patch(pose.position + kUp * 0.01f, Vec2(1.5f), palette::kWood.Shaded(0.55f));
    }
  }
}

}  // namespace

void AddStreetFurniture(Scenery& scenery) {
  RandomStream random(31);
  for (const Street& street : TheLayout().streets) {
    if (street.kind != StreetKind::Town && street.kind != StreetKind::Ring) continue;
    const Path line = Carriageway(street);
    LineWith(scenery, line, street.kind == StreetKind::Ring, random);
    // Walking the line backwards turns its right side into the other pavement.
    LineWith(scenery, {line.rbegin(), line.rend()}, street.kind == StreetKind::Ring, random);
  }
  const Shape mast = SignalMast();
  for (const Junction& junction : TheLayout().junctions) {
    if (!junction.hasLights) continue;
    for (const Pose& arm : ArmsOf(junction)) {
      scenery.details += mast.Copy().Transform(arm);
      // Only the foot becomes an obstacle; the arm over the road is just drawn.
      scenery.AddPost(arm.TransformPoint(kMastFoot), 0.25f);
    }
  }
}

}  // namespace ks::content::city
