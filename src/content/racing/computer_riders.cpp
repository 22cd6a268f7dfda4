// How computer riders ride, and how strong they are.
#include "content/racing/racing.h"
#include "foundation/layers.h"
#include "world/racing/ai_arc_bike_controller.h"
#include "world/racing/ai_game_level.h"

namespace ks::content {
namespace {

void BuildBotControl(Node& root) {
  auto& hands = root.Add<world::AIARCBikeController>();
  hands.useAutoChangeLand = true;
  hands.changLandTimeRange = 5.f;
  hands.steeringSpeed = 12.f;
  // Quick off the line and a little tired at the end, so that the player has somebody to chase and catch.
  hands.boostAccelerationByPath = Curve::Linear({{0.f, 1.15f}, {0.4f, 1.05f}, {1.f, 0.95f}});

  // Walls and barriers too: the boards that close the street beyond a corner are what makes a rider who comes
  // off a long straight brake in time, instead of running wide into the lamp posts on the way out.
  hands.obstacleLayer = MaskOf(foundation::layers::kTraffic, foundation::layers::kBuilding);
  hands.rayLength = 8.f;
  hands.rayLengthBySpeed = 0.5f;
  hands.rayAngle = 2.5f;
  hands.rayCount = 3;

  // Any less and riders run wide in the bends, into the traffic; any more and they cut across it.
  hands.navigator = root.AddChild("Navigator").Add<NavAgent>(hands.agentID);
  hands.navigator->speed = 3.3f;
}

}  // namespace

world::RacingManager& AddRacingManager(Node& root) {
  auto& manager = root.Add<world::RacingManager>();
  manager.botControlTemplate = MakeTemplate("BotControl", BuildBotControl);
  return manager;
}

void BuildAIGameLevel(Node& root) {
  auto& levels = root.Add<world::AIGameLevel>();
  // Rivals are often a class above the player, so the scale runs from 0.83 at no rating to 1.06 at the top.
  levels.scaleDown = 3.4f;
  levels.levelHigh.pointExtra = 0.5f;
  // The first bike's class has one other bike, so most of a new player's rivals ride the class above. At 0.83
  // such a bike is as fast as the first bike, and through a town's corners faster; the low tier rides it at
  // 0.785 until the rating passes 0.5, and so is there to be beaten.
  levels.levelLow.pointExtra = -0.8f;
  levels.levelPointMin = -0.3f;
}

}  // namespace ks::content
