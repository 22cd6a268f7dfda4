// What gives each district's streets a face: bunting, bridges, shelters and signs.
#include "content/city/architecture.h"
#include "content/modelling/shapes.h"

namespace ks::content::city {
namespace {

/// Flags on a sagging line between two poles.
void AddBunting(Building street) {
  static constexpr Rgba kFlags[] = {palette::kRed, palette::kYellow, palette::kTeal, palette::kWhite,
                                    palette::kBlue};
  constexpr int kCount = 22;
  constexpr float kReach = kFrontage - 0.2f;
  // Maps a share from 0 to 1 onto the line from pole to pole. The square makes the sag: the height
  // is 8.4 at shares 0 and 1 and 6.4 at 0.5.
  const auto onLine = [](float share) {
    return Vec3(kReach * (2.f * share - 1.f), 6.4f + 2.f * Square(2.f * share - 1.f), 0.f);
  };
  Shape flags;
  for (int i = 0; i < kCount; ++i) {
    // One flag ends where the next begins, so the 22 triangles leave no gaps. The lowest tips,
    // next to the middle, hang at about 5.46.
    const Vec3 left = onLine(Fraction(i, kCount)), right = onLine(Fraction(i + 1, kCount));
    flags += shapes::Triangle(left, right, (left + right) / 2.f - kUp * 0.95f)
                 .Paint(kFlags[i % std::ssize(kFlags)], {.glow = 0.2f});
  }
  // The flags are single triangles and would vanish from one side of the street without TwoSided.
  street.Detail(TwoSided(flags) +
                Silo(kRight * kReach, 0.08f, 8.5f, 0.2f, 3).Mirror().Paint(palette::kCharcoal));
}

/// A shelter at the back of the right-hand pavement, with a poster towards the traffic.
void AddBusStop(Building street) {
  constexpr float kBack = kFrontage - 0.3f;
  const Shape screen =
      Upright({kBack, 0.f, 0.f}, {0.1f, 2.5f, 4.4f}).Paint(Rgba::Hex(0x9fd0e0)).DarkenFeet(2.f);
  const Shape poster =
      Upright({kBack - 0.7f, 0.f, -2.2f}, {1.4f, 2.5f, 0.16f}).Paint(palette::kPink, {.glow = 0.3f});
  // Screen and poster are made solid before the poster gets its yellow patch, as paint makes no
  // difference to an obstacle. The roof and the bench below are detail only.
  street.Solid(screen + poster);
  street.Detail(screen +
                poster.Copy().PaintBeyond({kBack - 0.7f, 1.3f, 0.f}, {0.6f, 0.8f, 0.f}, palette::kYellow));
  street.Detail(shapes::Box({2.2f, 0.18f, 5.f}).Move({kBack - 0.9f, 2.6f, 0.f}).Paint(palette::kOrange));
  street.Detail(shapes::Box({0.45f, 0.1f, 3.f}).Move({kBack - 0.3f, 0.55f, 0.f}).Paint(palette::kWood));
}

/// A frame over the whole road, on legs behind the pavements.
void AddPortal(Building& street, float height) {
  const Shape leg = Upright(kRight * (kFrontage - 0.4f), {0.5f, height, 0.5f});
  // Each leg is made solid by itself. One box around both would reach across the road and close it
  // to traffic. The beam is left out of the solids and only drawn.
  for (const float side : {-1.f, 1.f}) street.Solid(leg.Copy().Scale({side, 1.f, 1.f}));
  street.Detail(leg.Copy()
                    .Mirror()
                    .Add(shapes::Box({2.f * kFrontage, 0.5f, 0.5f}).Move(kUp * height))
                    .Paint(palette::kSteel));
}

void AddPipeBridge(Building street) {
  AddPortal(street, 7.5f);
  for (const auto& [z, color] : {std::pair(-0.6f, palette::kYellow), {0.6f, palette::kTeal}}) {
    // Each pipe rises on one side, crosses at 8.3, which is 0.8 above the height given to the
    // portal, and comes down on the other side. The two runs differ only in z and colour.
    const Path run =
        paths::Bent({{-15.2f, 0.f, z}, {-15.2f, 8.3f, z}, {15.2f, 8.3f, z}, {15.2f, 0.f, z}}, 1.5f, 2);
    street.Detail(shapes::Tube(run, 0.5f, 6).Paint(color));
  }
}

std::string_view NameOf(District district) {
  // Indexed by the value of District, so the order here has to follow that enum.
  constexpr std::string_view kNames[] = {"DOWNTOWN", "OLD TOWN", "SEAFRONT", "HARBOUR"};
  return kNames[static_cast<int>(district)];
}

/// A board over each lane names the district that it leads to.
void AddSignGantry(Building street, const Pose& pose) {
  constexpr float kHeight = 8.f;
  AddPortal(street, kHeight);
  // One board for each direction of travel, the second being the first turned half way round the
  // middle of the street.
  for (const float yaw : {0.f, 180.f}) {
    const Rotation turn = Euler(0.f, yaw, 0.f);
    // Lettered on the front only, towards -z: from the other lane its back is a plain steel plate, not an
    // empty sign.
    Shape board = shapes::Box({9.4f, 2.6f, 0.1f}).Paint(palette::kWhite);
    // The layers are set apart in depth so that they don't flicker: the green panel comes forward
    // to -0.1, the letters are moved on to -0.16, and the steel covers the back from 0.05 to 0.1.
    board += shapes::Block({-4.55f, -1.15f, -0.1f}, {4.55f, 1.15f, 0.f})
                 .Paint(Rgba::Hex(0x17805a), {.glow = 0.15f});
    board +=
        shapes::Block({-4.7f, -1.3f, 0.05f}, {4.7f, 1.3f, 0.1f}).Paint(palette::kSteel, finishes::kBrushed);
    // Looks up the district 220 ahead in the direction this board serves, so the two boards of a
    // gantry can show different names.
    board += shapes::Lettering(NameOf(DistrictAt(pose.TransformPoint(turn * kForward * 220.f))), 1.05f, 0.2f)
                 .Move(kForward * -0.16f)
                 .Paint(palette::kWhite, {.glow = 0.4f});
    // The move must come before the turn: the half turn then carries the board from x = 5 to x =
    // -5, over the other lane. Turned first, both boards would hang at x = 5.
    street.Detail(board.Move({5.f, kHeight, -0.4f}).Rotate(turn));
  }
}

}  // namespace

void AddStreetDressing(Scenery& scenery) {
  // A fixed seed gives the same streets on every run.
  RandomStream random(91);
  for (const Street& street : TheLayout().streets) {
    const Path& line = street.centreLine;
    const auto at = [&](float along) { return Building(scenery, random, PoseAlong(line, along)); };
    const Pose middle = PoseAlong(line, kPitch / 2.f);
    if (street.kind == StreetKind::Ring && LengthOf(line) > 1.2f * kPitch)
      AddSignGantry(at(kPitch / 2.f), middle);
    if (street.kind != StreetKind::Town) continue;

    // True for a plot or its offer on the kerb as well as for a ramp. Both pavements are tested,
    // 11 to each side of the street's middle.
    const bool hasRamp = IsKeptClear(middle.TransformPoint(kRight * 11.f)) ||
                         IsKeptClear(middle.TransformPoint(kRight * -11.f));
    const District district = DistrictAt(middle.position);
    // The chance is drawn only in this district. A street here that loses the draw falls through
    // to the bus stop, if its middle is free.
    if (district == District::BrickQuarter && random.Chance(0.55f)) {
      // Both pairs are centred on 60. When the middle is taken, the lines move out from 45 and 75
      // to 17 and 103.
      for (const float along : {hasRamp ? 17.f : 45.f, hasRamp ? 103.f : 75.f}) AddBunting(at(along));
    } else if (!hasRamp && district == District::Harbour) {
      AddPipeBridge(at(kPitch / 2.f));
    } else if (!hasRamp) {
      AddBusStop(at(kPitch / 2.f));
    }
  }
}

}  // namespace ks::content::city
