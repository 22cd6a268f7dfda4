/*
 * Tests the real city from its layout: coins collected on the ramps and routes between the plots.
 * The fixture replaces the plain ground with the city resource, and StandAt teleports the player
 * and lets the bike settle before a ride or a route begins.
 */
#include "content/city/city.h"
#include "content/city/layout.h"
#include "engine/ui/minimap.h"
#include "support/world_test.h"
#include "world/guidance/realtime_path_finding.h"

namespace ks::world {
namespace {

using namespace test;
using content::city::TheLayout;

class CityObjectsTest : public WorldTest {
 protected:
  CityObjectsTest() {
    ground->DestroyNow();
    Instantiate(Resources::Load<Template>(content::city::kCityResource));
  }
  void StandAt(const Pose& pose) {
    player->SetTeleportPoint(pose.position, pose.rotation);
    player->DoTeleport();
    RunSeconds(0.5f);
  }
};

TEST_F(CityObjectsTest, FullThrottleOverAnyRampTakesMostOfItsCoins) {
  for (const auto& [ramp, foot] : TheLayout().ramps) {
    // The offset is applied in the ramp's own frame, so the run-up is 15 m whichever way the ramp
    // faces.
    StandAt(foot * Pose{kBack * 15.f});
    paid.clear();
    // Progress is measured along the ramp too. A crash also ends the ride, so a failed run does
    // not go on waiting.
    RideUntil([&] { return foot.InverseTransformPoint(Position()).z > 50.f || Stats().isCrash; });
    EXPECT_GE(paid.size(), 6u) << foot.position.x << " " << foot.position.z;
    EXPECT_FALSE(Stats().isCrash) << foot.position.x << " " << foot.position.z;
  }
}

TEST_F(CityObjectsTest, ARouteLeadsFromEveryPlotToTheNext) {
  RealtimePathFinding::SetUpdate(true);
  const auto& plots = TheLayout().plots;
  for (size_t i = 1; i < plots.size(); ++i) {
    StandAt(plots[i].pose);
    RealtimePathFinding::SetTrackTranform(player, plots[i - 1].pose.position);
    RunFrames();
    ASSERT_FALSE(MinimapRoute::Points().empty());
    EXPECT_TRUE(Near(MinimapRoute::Points().front(), Position(), 2.5f)) << plots[i].name;
    EXPECT_TRUE(Near(MinimapRoute::Points().back(), plots[i - 1].pose.position, 0.5f)) << plots[i].name;
  }
}

}  // namespace
}  // namespace ks::world
