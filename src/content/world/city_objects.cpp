#include "content/world/city_objects.h"

#include "content/city/city.h"
#include "content/city/layout.h"
#include "content/hazards/hazards.h"
#include "content/modelling/palette.h"
#include "content/world/gates.h"
#include "content/world/pickups.h"
#include "content/world/points.h"
#include "engine/engine.h"
#include "engine/ui/minimap.h"
#include "world/guidance/realtime_path_finding.h"

namespace ks::content {

using foundation::GameMode;

namespace {

struct Offer {
  std::string_view plot;
  GameMode mode;
};
constexpr Offer kOffers[] = {
    {"racing", GameMode::Racing},       {"megaRamp", GameMode::Megaramp},
    {"stunt", GameMode::Stunt},         {"delivery", GameMode::Grab},
    {"jumpCrash", GameMode::JumpCrash}, {"timeChallenge", GameMode::TimeChallenge},
};

/// Near the middle of the street that each of these points lies on.
constexpr Vec2 kSpeedTraps[] = {{0, -60},    {0, 300},  {-300, 0}, {300, 120},  {-180, -240}, {60, 480},
                                {-480, 300}, {0, -555}, {480, 0},  {240, -300}, {-240, 180}};

constexpr float kRoadWidth = 2.f * city::kRoadHalfWidth;
constexpr int kStreetCoin = 5;
constexpr int kJumpCoin = 15;
constexpr int kCoinsInLine = 6;
constexpr float kCoinSpacing = 5.f;
/// The flight that the coins beyond a ramp trace. Metres a second, and a second squared.
constexpr float kJumpSpeed = 26.f;
constexpr float kJumpGravity = 13.f;

float MiddleOf(const city::Street& street) { return city::LengthOf(street.centreLine) / 2.f; }

/// Metres to the right. Seen from the saddle, a dead straight line of coins would look like a single one.
float Weave(int coin) { return 1.3f * CosDeg(180.f * Fraction(coin, kCoinsInLine - 1)); }

void AddPoints(Node& parent) {
  const city::Layout& layout = city::TheLayout();
  // An offer slows the game but not the bike, so a rider who comes at it flat out is still going when the
  // popup shows. On the plot itself the building behind it comes up first; on the kerb of the street the plot
  // faces, beside the plot's middle, it takes in the near lane and the street goes on ahead. A rider down the
  // middle of the road, as from the spawn, passes it by. The city keeps that kerb clear for its ring.
  for (const Offer& offer : kOffers)
    BuildRequestPoint(parent.AddChild("Point", layout.PlotNamed(offer.plot).Kerbside()), offer.mode);
  // The garage takes a rider who stops in it, so it keeps the room of its plot.
  BuildGaragePoint(parent.AddChild("Point", layout.PlotNamed("garage").pose));
}

/// One in each lane of every street, so that a rider comes back facing the way that they were going.
void AddSafePoints(Node& parent) {
  constexpr float kFromJunction = 30.f;
  for (const city::Street& street : city::TheLayout().streets) {
    Path line = street.centreLine;
    for (int direction = 0; direction < 2; ++direction, std::ranges::reverse(line)) {
      Node& node = parent.AddChild("SafePoint", city::PoseAlong(line, kFromJunction, city::kLaneOffset));
      BuildSafePoint(node, city::kRoadHalfWidth).onlyShowOnFreeState = true;
    }
  }
}

void AddSpeedTraps(Node& parent) {
  const auto middle = [](const city::Street& street) {
    return city::PoseAlong(street.centreLine, MiddleOf(street));
  };
  for (const Vec2& site : kSpeedTraps) {
    const auto distance = [&](const city::Street& street) {
      return Distance(city::OnPlan(middle(street).position), site);
    };
    const city::Street& street = *std::ranges::min_element(city::TheLayout().streets, {}, distance);
    BuildSpeedTrap(parent.AddChild("SpeedCapurePoint", middle(street)), kRoadWidth);
  }
}

/// Nitro on the run-up, then coins up the ramp and on through the air.
void AddJumpLine(Node& parent, const city::PlacedRamp& placed) {
  const auto at = [&](std::string name, Vec2 side) -> Node& {
    return parent.AddChild(std::move(name), {placed.foot.TransformPoint({0.f, side.y, side.x})});
  };
  BuildNitro(at("ItemNitro", {-9.f, 0.f}));
  const Vec2 lip = placed.ramp.Profile().back();
  for (const Vec2& step : {Vec2(-2.f, 0.f), placed.ramp.Profile()[2], lip})
    BuildCash(at("ItemCash", step), kStreetCoin);

  const Vec2 launch = OnCircle(placed.ramp.angle) * kJumpSpeed;
  for (int coin = 1;; ++coin) {
    const float time = static_cast<float>(coin) * kCoinSpacing / launch.x;
    const Vec2 flight = lip + launch * time - Vec2(0.f, kJumpGravity * Square(time) / 2.f);
    if (flight.y < lip.y / 2.f) break;
    BuildCash(at("ItemCash", flight), kJumpCoin);
  }
}

/// Down the middle of a street, between the two streams of traffic. On the ring road the line ends in nitro.
void AddStreetLine(Node& parent, const city::Street& street) {
  float distance = MiddleOf(street) - (kCoinsInLine + 2) * kCoinSpacing;
  const auto next = [&](std::string name, float right) -> Node& {
    return parent.AddChild(std::move(name),
                           city::PoseAlong(street.centreLine, distance += kCoinSpacing, right));
  };
  for (int coin = 0; coin < kCoinsInLine; ++coin) BuildCash(next("ItemCash", Weave(coin)), kStreetCoin);
  if (street.kind != city::StreetKind::Town) BuildNitro(next("ItemNitro", 0.f));
}

void AddPickups(Node& parent) {
  const city::Layout& layout = city::TheLayout();
  for (const city::PlacedRamp& ramp : layout.ramps) AddJumpLine(parent, ramp);
  for (size_t i = 0; i < layout.streets.size(); ++i) {
    const city::Street& street = layout.streets[i];
    if (street.HasTraffic() && i % 4 == 0) AddStreetLine(parent, street);
  }
  // The first thing that a new player sees.
  for (int coin = 0; coin < kCoinsInLine; ++coin) {
    const Vec3 ahead{-Weave(coin), 0.f, 12.f + static_cast<float>(coin) * kCoinSpacing};
    BuildCash(parent.AddChild("ItemCash", {layout.playerSpot.TransformPoint(ahead)}), kStreetCoin);
  }
}

/// A taste of the stunt courses, in the yard.
void AddHazards(Node& parent) {
  const auto at = [&](std::string name, float x, float z) -> Node& {
    return parent.AddChild(std::move(name),
                           {city::AtHeight(Vec2(city::kHazardStrip.x + x, city::kHazardStrip.y + z))});
  };
  BuildSweeper(at("Sweeper", 17.f, 12.f), 8.f, 1.2f);
  BuildRam(at("Ram", 12.f, 36.f), 1.f, false);
  BuildRam(at("Ram", 22.f, 48.f), -1.f, true);
  BuildCrateStack(at("Crates", 17.f, 68.f), 4);
  for (const float x : {14.f, 16.f, 18.f, 20.f}) BuildExplosiveBarrel(at("Barrel", x, 86.f));
}

void AddSeaRescue(Node& parent) {
  constexpr Vec3 kSize{8000.f, 40.f, 8000.f};
  BuildTeleportZone(parent.AddChild("TeleportZone", {kUp * (city::kSeaLevel - 0.5f - kSize.y / 2.f)}), kSize);
}

void AddGuidance(Node& cityRoot) {
  Node& node = cityRoot.AddChild("Guidance");
  node.Add<world::RealtimePathFinding>().navMesh =
      cityRoot.FindChild(city::kGuideSurfaceNode)->Get<NavSurface>();
  MinimapPicture& map = node.Add<MinimapPicture>();
  map.texture = Resources::Load<Texture>(city::kMinimapResource);
  map.bounds = city::kMinimapBounds;
  map.surround = map.texture ? city::MinimapSurround() : palette::kSea;
}

}  // namespace

void AddCityObjects(Node& city) {
  Node& objects = city.AddChild("Objects");
  for (const auto add : {AddPoints, AddSafePoints, AddSpeedTraps, AddPickups, AddHazards, AddSeaRescue})
    add(objects);
  AddGuidance(city);
}

}  // namespace ks::content
