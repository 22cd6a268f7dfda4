/*
 * Races computer riders against a player on a straight and checks the race manager from the
 * filling of the grid to the restart. The fixture builds a level whose path and places the manager
 * reads. Prepare runs the filling routine to its end, adds the player and calls Ready, after which
 * a test calls Run. The controllers list is the shared state through which the tests follow the
 * riders.
 */
#include "content/racing/racing.h"

#include "support/world_test.h"
#include "world/racing/ai_arc_bike_controller.h"
#include "world/racing/ai_game_level.h"
#include "world/racing/rivals.h"

namespace ks::test {
namespace {

/// A straight race of 150 m with three places on its grid.
class RacingTest : public WorldTest {
 protected:
  RacingTest() {
    Instantiate("AIGameLevel", content::BuildAIGameLevel);
    Instantiate("RacingManager", [this](Node& root) { race = content::AddRacingManager(root); });
    Put(kZero, [this](Node& root) {
      level = root.Add<world::MissionDataComponent>();
      level->path = root.Add<world::RacePath>();
      level->path->spline = Spline(std::array{kBack * 10.f, kForward * 150.f});
      level->path->size = 5.f;
      // The places are staggered by x: 2, -2 and 0 give z = 12, 4 and 8.
      for (const float x : {2.f, -2.f, 0.f})
        level->otherSpots.emplace_back(root.AddChild("Spot", {{x, 0.f, 8.f + 2.f * x}}));
    });
  }

  // The player joins only after the filling routine has ended, so the rivals hold the front of the
  // list and front() is a rival.
  void Prepare(int rivals) {
    const RoutineHandle filling = race->StartRoutine(race->IEInitRace(level, rivals));
    ASSERT_TRUE(RunUntil([&] { return !filling.IsRunning(); }));
    player->pathStats->InitPath(level->path);
    race->controllers.emplace_back(player);
    race->Ready();
  }

  static std::string BikesFor(std::string_view playerBike, float rating, int count) {
    std::vector<std::string> stars;
    for (const world::Rival& rival : world::ChooseRivals(*Bikes().GetById(playerBike), rating, count)) {
      EXPECT_NE(rival.bike->id, playerBike);
      stars.push_back(fmt::format("{}", rival.bike->star));
    }
    return Join(stars, " ");
  }

  Ref<world::RacingManager> race;
  Ref<world::MissionDataComponent> level;
};

TEST_F(RacingTest, FinishersKeepTheirPlacesAndARestartRemovesOnlyTheRivals) {
  Prepare(8);
  // Eight rivals were asked for, but three places admit only three, and the player makes four.
  ASSERT_EQ(race->controllers.size(), 4u);
  const world::RiderRef rival = race->controllers.front();
  EXPECT_TRUE(rival->MObject().HasTag(foundation::tags::kBot));
  race->Run();
  ASSERT_TRUE(RunUntil([&] { return race->controllers[2]->VehicleStats().missionStats.stopTrack; }, 20.f));

  // Landing 100 m beyond the end of the path must not lift the player past rivals who finished
  // earlier.
  MoveTo(kForward * 250.f);
  for (int place = 0; place < 4; ++place)
    EXPECT_EQ(race->controllers[place]->VehicleStats().missionStats.Order(), place);
  EXPECT_EQ(Stats().missionStats.Order(), 3);

  GameStateManager::Restart();
  RunFrames();
  EXPECT_FALSE(rival);
  EXPECT_TRUE(player);
  EXPECT_TRUE(race->controllers.empty());
}

TEST_F(RacingTest, ARiderWhoIsBlockedBacksOutAfterTwoSeconds) {
  // The wall's near face is at 13.8 - 0.5 = 13.3, just ahead of the first place at z = 12, and its
  // width of 30 m leaves no way round.
  Put({2.f, 1.f, 13.8f}, [](Node& root) { root.Add<BoxCollider>(Vec3(30.f, 2.f, 1.f)); });
  Prepare(1);
  const auto hands = race->controllers.front()->MObject().GetInChildren<world::AIARCBikeController>();
  hands->wheelieDuration = 0.f;
  race->Run();
  ASSERT_TRUE(RunUntil([&] { return hands->reversingNow; }));
  // 1.9 s is just short of the two seconds of reversing; the further 0.2 s goes past them.
  RunSeconds(1.9f);
  EXPECT_LT(hands->GetNode().Position().z, 10.f);
  RunSeconds(0.2f);
  EXPECT_FALSE(hands->reversingNow);
}

TEST_F(RacingTest, TheStartDoesNotRaiseTheDead) {
  Prepare(1);
  player->SetState(CharacterState::Death);
  race->Run();
  EXPECT_EQ(player->State(), CharacterState::Death);
  EXPECT_EQ(race->controllers.front()->State(), CharacterState::Running);
}

TEST_F(RacingTest, QuittingWhileTheGridFillsLeavesNobodyOnIt) {
  race->StartRoutine(race->IEInitRace(level, 3));
  // The filling routine is still under way here. If it were not stopped, riders would go on
  // appearing during the second that follows.
  race->SkipMission();
  RunSeconds(1.f);
  EXPECT_EQ(race->GetNode().ChildCount(), 0);
}

TEST_F(RacingTest, RivalsRideBikesWithinAStarOfThePlayers) {
  EXPECT_EQ(BikesFor("sundowner", 0.f, 6), "3 2 2 4 4 3");
  EXPECT_EQ(BikesFor("sundowner", 1.5f, 2), "4 4");
  // Nine stars put this bike more than a star away from the others, so the choice is empty and
  // does not fall back on the nearest bike.
  Bikes().GetById("alleycat")->star = 9;
  EXPECT_EQ(BikesFor("alleycat", 0.5f, 4), "");
}

TEST_F(RacingTest, ARaceNeedsNeitherLooksNorDifficultyLevels) {
  data::DataManager::TireTextureDatas()->list.clear();
  data::DataManager::BodyColorDatas()->list.clear();
  world::AIGameLevel::instance->GetNode().DestroyNow();
  Prepare(1);
  const world::RiderRef rival = race->controllers.front();
  // Dividing km/h by 3.6 gives m/s. Without a level the rival rides at the bike's plain top speed.
  EXPECT_FLOAT_EQ(rival->MObject().Get<bike::BikeController>()->bikeSettings.maxSpeed,
                  Bikes().GetById(rival->VehicleStats().id)->TopSpeedValue() / 3.6f);
}

}  // namespace
}  // namespace ks::test
