// The last stop of a delivery is never on a request point's plot, which would offer its mission at once.
#include "content/city/layout.h"
#include "content/levels/level_parts.h"
#include "content/levels/levels.h"
#include "content/sound/sounds.h"
#include "content/world/markers.h"
#include "content/world/trigger.h"
#include "world/missions/delivery/grab_points.h"

namespace ks::content {
namespace {

constexpr float kRadius = 8.f;
constexpr float kReach = 1.3f;  // Metres up: over a bike that stops in it, under the camera behind.
// Where the stall stands, seen from the middle of the zone. Its awning reaches 2.1 m forward and
// so ends 8.4 m away, just outside the zone's 8 m radius.
constexpr Vec3 kStall{0.f, 0.f, -10.5f};

/// A stall with a zone in front of it.
struct Stop {
  // Lettered on the stall, and also the beacon's title at a drop-off. It is only a view, so the
  // text must outlive the stop, as the literals below do.
  std::string_view name;
  // The middle of the zone, not of the stall, which is behind it.
  Pose pose;
  Rgba color;
};

/// At the front of it, where it shows from down the street.
Pose OnPlot(std::string_view name) {
  const Pose plot = city::TheLayout().PlotNamed(name).pose;
  // With the zone 8 m forward and the stall 10.5 m behind that, the stall ends up 2.5 m behind the
  // plot's origin.
  return {plot.TransformPoint(kForward * 8.f), plot.rotation};
}

Shape Stall(const Stop& stop) {
  constexpr int kStripes = 9;
  constexpr int kMiddle = kStripes / 2;
  Shape stall = shapes::Block({-3.8f, -1.f, -1.6f}, {3.8f, 1.1f, 1.f}, 0.06f).Paint(stop.color);
  stall += shapes::Block({-4.f, 1.1f, 0.2f}, {4.f, 1.22f, 1.3f}).Paint(palette::kWood);
  stall += shapes::Block({-3.8f, 1.1f, -1.6f}, {3.8f, 3.6f, -1.3f}).Paint(palette::kCream);
  stall += shapes::Rod({3.9f, -1.f, 1.8f}, {3.9f, 2.9f, 1.8f}, 0.07f, 5).Mirror().Paint(palette::kWhite);
  for (int i = 0; i < kStripes; ++i) {
    // Counts from the middle stripe: i = 0 lies 3.8 m to the left and i = 8 as far to the right.
    const Vec3 place = kRight * static_cast<float>(i - kMiddle) * 0.95f;
    const Rgba stripe = i % 2 ? palette::kWhite : stop.color;
    stall += shapes::ExtrudeSide({{-1.7f, 3.7f}, {2.1f, 2.95f}, {2.1f, 2.55f}, {2.f, 2.85f}, {-1.7f, 3.55f}},
                                 0.95f)
                 .Move(place)
                 .Paint(stripe, kSignage);
    stall += shapes::Box({0.55f, 0.35f, 0.5f}, 0.05f)
                 .Move(place * 0.85f + Vec3(0.f, 1.4f, 0.7f))
                 .Paint(i % 3 ? (i % 2 ? palette::kYellow : palette::kPink) : palette::kGreen);
  }
  stall += shapes::Box({8.f, 1.4f, 0.25f}, 0.06f).Move({0.f, 4.3f, -1.2f}).Paint(palette::kNavy);
  Shape words = shapes::Lettering(stop.name, 0.7f, 0.22f).Paint(palette::kWhite, finishes::kLamp);
  // Shrinks long names to the 8 m sign. The half turn that letters the back as well goes round the
  // origin, so it has to come before the words are moved up to the sign.
  words.Scale(std::min(1.f, 3.7f / words.Max().x)).Move(kForward * -0.16f).Radial(2);
  return stall.DarkenFeet(1.6f) + words.Move({0.f, 4.3f, -1.2f});
}

/// The stall stays when its zone is hidden.
template <class Zone>
Zone& AddStop(Node& root, const Stop& stop, std::string name, Marker marker, std::string_view title) {
  // Set back in the stop's own space first and only then carried to its pose, so that it is behind
  // the zone whichever way the stop faces.
  Show(root, Stall(stop).Move(kStall).Transform(stop.pose));
  Node& node = root.AddChild(std::move(name), stop.pose);
  AddBeacon(node, marker, title, kRadius);
  Zone& zone = node.Add<Zone>();
  zone.timeAccept = 1.5f;
  zone.showLoading = true;
  // The same radius as the beacon's, so that what the rider sees is what counts.
  AddDrumTrigger(node, kRadius, kReach);
  return zone;
}

/// The rider sets off facing the pickup, so `start` lies well down its street.
void BuildDelivery(Node& root, Vec2 start, const Stop& first, std::initializer_list<Stop> dropOffs) {
  MakeLevel(root, foundation::GameMode::Grab, {city::AtHeight(start, 0.3f)});
  auto& pickup = AddStop<world::GrabPickupPoint>(root, first, "GrabPickupPoint", Marker::Delivery, "PICK UP");
  pickup.prefixLoadingText = "PICKING UP IN";
  // On the stall's side of the zone, 3 m from its middle.
  pickup.characterPosition = pickup.GetNode().AddChild("Passenger", {kForward * -3.f});
  PlayOn(pickup.OnDoAction, sounds::kPickUp);

  // The stop handled last, empty on the first round. It links the stops in list order: for the
  // errand run, the pickup leads to the bakery, and the bakery to the bookshop. The last stop's
  // `nextPoint` is left unset.
  Ref<world::GrabDropOffPoint> previous;
  for (const Stop& stop : dropOffs) {
    auto& dropOff =
        AddStop<world::GrabDropOffPoint>(root, stop, "GrabDropOffPoint", Marker::Destination, stop.name);
    Node& node = dropOff.GetNode();
    dropOff.prefixLoadingText = "DROPPING OFF IN";
    dropOff.dropOffPosition = node;
    // Left open, a stop could be counted again and again.
    dropOff.OnDoAction.Add(
        node, [&node] { Tween::After(0.f, Clock::Real, [&node] { node.SetActive(false); }).Owner(node); });
    PlayOn(dropOff.OnDoAction, sounds::kCheckpoint);
    // Drop-offs start out hidden, so that none can be entered before its turn. The pickup alone is
    // open from the start.
    node.SetActive(false);
    if (previous) {
      previous->nextPoint = node;
    } else {
      pickup.dropOffPoint = dropOff;
    }
    previous = dropOff;
  }
  // Both points are in the first stop's own space, so they follow it to another plot.
  AddPostcard(root, first.pose.TransformPoint({15.f, 3.f, 9.f}),
              first.pose.TransformPoint({0.f, 4.5f, -4.f}));
}

}  // namespace

// The pickup may stand on a mission's plot, as here, since only the last stop must keep off them.
// This one ends at a fixed pose on no plot.
void BuildLiftToTheBeach(Node& root) {
  BuildDelivery(root, {-236.f, -440.f}, {"SURF SHOP", OnPlot("jumpCrash"), palette::kTeal},
                {{"BEACH BAR", Facing({240.f, 0.f, -516.f}, 0.f), palette::kPink}});
}

void BuildErrandRun(Node& root) {
  BuildDelivery(
      root, {-124.f, 90.f}, {"FLOWERS", OnPlot("delivery"), palette::kPink},
      {{"BAKERY", OnPlot("spare1"), palette::kOrange}, {"BOOKSHOP", OnPlot("spare2"), palette::kGreen}});
}

// The drop-offs are visited in the order listed, so the noodle stall is the last stop and the one
// bound by the rule on plots.
void BuildRushHour(Node& root) {
  BuildDelivery(root, {4.f, -150.f}, {"COFFEE", OnPlot("timeChallenge"), palette::kRed},
                {{"NEWSSTAND", OnPlot("spare3"), palette::kBlue},
                 {"FISH MARKET", OnPlot("spare6"), palette::kTeal},
                 {"NOODLES", OnPlot("spare5"), palette::kYellow}});
}

}  // namespace ks::content
