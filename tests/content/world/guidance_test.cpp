/*
 * Checks guidance from the nav mesh up to the minimap and the line on the road, then the time
 * challenge that builds its route from linked junctions. StartGuidance bakes a small floor with
 * one house and selects a mode; routes are tracked on the minimap once the game is ready. The
 * challenge tests build a square graph, begin a mission on it and walk its stops. The level is
 * kept in preferences, so winning and restarting affect the next route.
 */
#include "content/world/markers.h"
#include "engine/nav/nav_bake.h"
#include "engine/storage/preferences.h"
#include "support/world_test.h"
#include "world/guidance/realtime_path_finding.h"
#include "world/guidance/ui_guide_line.h"
#include "world/missions/mission_collect_point.h"
#include "world/missions/time_challenge/time_challenger_mission.h"

namespace ks::world {
namespace {

using namespace test;

using foundation::GameMode;

class GuidanceTest : public WorldTest {
 protected:
  /// Over a square with a house in the way at z = 20, for a run of that mode.
  static void StartGuidance(GameMode mode) {
    const NavBlock house{{0.f, 0.f, 20.f}, {20.f, 10.f, 10.f}};
    const auto bytes =
        BakeNavMesh(content::shapes::Floor(content::outlines::Rectangle(Vec2(100.f))).Build(), {&house, 1});
    Put(kZero, [&](Node& root) {
      root.Add<NavSurface>(*NavMesh::Load(*bytes));
      root.Add<RealtimePathFinding>();
    });
    // The level has to be chosen before Init, so that the run starts in the requested mode.
    Stages().SetCurrentLevel(*Stages().GetCurrentLevelByGameMode(mode));
    GameStateManager::Init();
  }
};

TEST_F(GuidanceTest, TheRouteLeadsRoundAHouseAndFollowsTheBikeUntilThePlayerQuits) {
  StartGuidance(GameMode::Grab);
  RealtimePathFinding::SetTrackTranform(player, kForward * 40.f);
  // A target alone does not show the route; the game has to be ready first.
  EXPECT_FALSE(MinimapRoute::IsShown());
  GameStateManager::Ready();
  RunFrames();
  ASSERT_TRUE(MinimapRoute::IsShown());
  // A start, at least two corners of the house and an end.
  ASSERT_GE(MinimapRoute::Points().size(), 4u);
  EXPECT_NEAR(Distance(MinimapRoute::Points().front(), Position()), 2.f, 0.2f);
  // The house reaches from x = -10 to 10, so the first corner has to lie outside that.
  EXPECT_GT(std::abs(MinimapRoute::Points()[1].x), 10.f);
  EXPECT_TRUE(Near(MinimapRoute::Points().back(), kForward * 40.f, 0.3f));

  MoveTo(kForward * 30.f);
  // The bike is now past the house, so the straight way needs just its two ends.
  EXPECT_EQ(MinimapRoute::Points().size(), 2u);
  (*GameplaySeam::SkipMisson)();
  EXPECT_FALSE(MinimapRoute::IsShown());
}

TEST_F(GuidanceTest, WithoutAWayTheDistanceIsTheStraightOne) {
  const auto expectStraight = [](Vec3 from, Vec3 to) {
    const auto way = RealtimePathFinding::CalculateDistanceByNav(from, to);
    EXPECT_EQ(way.distance, Distance(from, to));
    EXPECT_EQ(way.directionStart, kZero);
  };
  // No nav mesh exists yet, so this covers the fallback without a surface.
  expectStraight(kZero, kForward * 40.f);
  StartGuidance(GameMode::TimeChallenge);
  expectStraight(kZero, kZero);
  // The square ends at z = 50, so the target lies off the mesh.
  expectStraight(kZero, kForward * 500.f);
  // Round the corners the way is about 18 + 10 + 18 = 46 m, against 40 m straight.
  EXPECT_GT(RealtimePathFinding::CalculateDistanceByNav(kZero, kForward * 40.f).distance, 45.f);
}

TEST_F(GuidanceTest, ARacesLineShowsAWindowAheadAndAllOfItselfOnTheMap) {
  StartGuidance(GameMode::Racing);
  std::vector<Vec3> course;
  // One hundred points, 4 m apart, from z = 0 to 396.
  for (float z = 0.f; z < 400.f; z += 4.f) course.push_back(kForward * z);
  Node& level = Put(kZero, [&](Node& root) { content::AddGuideLine(root, course); });
  // A reference to the live points, so it follows each update but must not be used once the level
  // is destroyed.
  const std::vector<Vec3>& shown = level.GetInChildren<LineRenderer>()->points;
  RealtimePathFinding::SetTrackTranform(player, RealtimePathFinding::UpdateType::StaticPath);
  GameStateManager::Ready();
  // The window starts at the player's progress and holds at most 24 points: 0.95 starts at point
  // 95 and leaves 5, and 1 leaves none.
  for (const auto& [progress, count] : {std::pair{0.f, 24u}, {0.5f, 24u}, {0.95f, 5u}, {1.f, 0u}}) {
    Stats().missionStats.SetPathPercent(progress);
    RunFrames();
    ASSERT_EQ(shown.size(), count);
    // The empty case comes first because front() may not be called on an empty vector.
    EXPECT_TRUE(shown.empty() || shown.front().z == 400.f * progress);
  }
  EXPECT_EQ(MinimapRoute::Points().size(), course.size());
  level.DestroyNow();
  EXPECT_FALSE(MinimapRoute::IsShown());
}

TEST_F(GuidanceTest, AGradientLineKeepsItsPointsAndSlidesItsColoursWithThePlayer) {
  // The node is set off to the side so that a mix-up of world and local points would show.
  Node& node = Put(kRight * 5.f, [](Node& root) {
    LineRenderer& line = root.Add<LineRenderer>();
    line.useWorldSpace = true;
    for (float z = 0.f; z < 100.f; ++z) line.points.push_back(kForward * z);
    line.colorGradient.keys = {{0.f, kWhite}, {1.f, kWhite.WithAlpha(0.f)}};
    root.Add<UIGuideLine>().mode = UIGuideLine::UpdateMode::UpdateGradient;
  });
  RunFrames();
  const LineRenderer& line = *node.Get<LineRenderer>();
  Stats().missionStats.pathLength = 100.f;
  // The gradient ends 0.2 after the progress, but no later than 1.005: 0.875 would give 1.075 and
  // is cut.
  for (const auto& [progress, end] : {std::pair{0.25f, 0.45f}, {0.5f, 0.7f}, {0.875f, 1.005f}}) {
    Stats().missionStats.SetPathPercent(progress);
    node.Get<UIGuideLine>()->UpdateLineByPosition(*player);
    EXPECT_FLOAT_EQ(line.colorGradient.keys.front().time, progress);
    EXPECT_FLOAT_EQ(line.colorGradient.keys.back().time, end);
  }
  ASSERT_EQ(line.points.size(), 100u);
  EXPECT_FALSE(line.useWorldSpace);
  // The line has switched to local space, yet its last point still has to be at z = 99 in the
  // world.
  EXPECT_TRUE(Near(node.TransformPoint(line.points.back()), kForward * 99.f));
}

class TimeChallengeTest : public WorldTest {
 protected:
  /// Junctions 120 m apart, `across` each way.
  static MapPointContainer& AddGraph(Node& root, int across) {
    auto& graph = root.Add<MapPointContainer>();
    graph.isLogDebug = false;
    for (int i = 0; i < across * across; ++i) {
      // Integer division centres an odd grid: with across = 7, point 24 lands on the origin and
      // point 0 at (-360, -360).
      const Vec3 place = Vec3(i % across - across / 2, 0, i / across - across / 2) * 120.f;
      graph.points.push_back({i, root.AddChild("Junction", {place})});
    }
    for (auto& from : graph.points) {
      for (const auto& to : graph.points) {
        const Vec3 way = to.Position() - from.Position();
        // Exact comparison works because coordinates are whole multiples of 120. A point itself
        // gives 0 and a diagonal about 170, so only direct neighbours are linked.
        if (Length(way) == 120.f)
          from.connectors.push_back(
              {from.point, to.point, 120.f, Normalized(way), Normalized(way), to.index});
      }
    }
    return graph;
  }
  std::shared_ptr<TimeChallengerMission> BeginChallenge(int across = 7) {
    return Begin(Offer<TimeChallengerMission>(MissionType::TimeChallenge, 45.f), [across](Node& root) {
      AddGraph(root, across);
      root.Get<MissionDataComponent>()->playerSpot = root.AddChild("PlayerSpot");
      auto& gate = AddZone<MissionCollectPoint>(root.AddChild("Gate"));
      gate.isStart = true;
      gate.type = MissionType::TimeChallenge;
      gate.value = 1;
    });
  }
  static std::vector<int> RouteOf(const TimeChallengerMission& challenge) {
    std::vector<int> indices;
    for (const auto& stop : challenge.mapPointContainer->pathPoints) indices.push_back(stop.index);
    return indices;
  }
  static int Level() { return Preferences::GetInt("COLLECTIONPOINTMISSION"); }
};

TEST_F(TimeChallengeTest, EveryLevelFindsALinkedRouteFromEveryJunction) {
  MapPointContainer& graph = AddGraph(Node::Create("Graph"), 7);
  // More than a thousand routes are built here, so log output is kept quiet.
  Log::SetEcho(false);
  for (int level = 0; level <= 20; ++level) {
    for (const auto& start : graph.points) {
      graph.CreatePartFromPosition(start.Position(), level, level);
      const auto& route = graph.pathPoints;
      // One more stop for every two levels, up to 12: level 3 gives 6, and from level 14 on it
      // stays at 12.
      ASSERT_EQ(std::ssize(route), std::min(5 + level / 2, 12)) << level;
      for (size_t i = 0; i + 1 < route.size(); ++i) {
        // A stop on the route keeps just the link to its successor; the last has none, so the loop
        // ends before it.
        ASSERT_EQ(route[i].connectors.size(), 1u);
        ASSERT_EQ(route[i].connectors[0].targetIndex, route[i + 1].index);
        // No junction may appear twice on a route.
        ASSERT_EQ(std::ranges::count(route, route[i].index, &MapPointContainer::PointData::index), 1);
      }
    }
  }
}

TEST_F(TimeChallengeTest, PointsBuyTimeAWinLevelsUpAndARestartReplays) {
  const auto challenge = BeginChallenge();
  const std::vector<int> route = RouteOf(*challenge);
  RunFrames(2);
  // Stop 0 is the start, and level 0 has five stops, so 1 to 4 remain. The last ends the mission
  // and adds no time.
  for (int stop = 1; stop < 5; ++stop) MoveTo(challenge->mapPointContainer->pathPoints[stop].Position());
  EXPECT_EQ(toasts, (std::vector<std::string>{"15.0 BONUS", "15.0 BONUS", "15.0 BONUS", "0.0 BONUS"}));
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].status, MissionStatus::Completed);
  EXPECT_EQ(Level(), 1);

  challenge->missionData->GetNode().DestroyNow();
  // A restart takes back the level just won, so the same route has to come up again, even with the
  // player halfway between junctions.
  TimeChallengerMission::LevelRestart();
  MoveTo({60.f, 0.f, 60.f});
  EXPECT_EQ(RouteOf(*BeginChallenge()), route);
  EXPECT_EQ(Level(), 0);
}

TEST_F(TimeChallengeTest, CrashesCostTimeOnlyWhileTheChallengeRuns) {
  const auto declined = Offer<TimeChallengerMission>(MissionType::TimeChallenge, 45.f);
  player->OnCrash(*player);
  const auto challenge = BeginChallenge();
  player->OnCrash(*player);
  Missions().SkipMission(MissionType::TimeChallenge);
  player->OnCrash(*player);
  // Three crashes give one toast: those before the start and after the skip cost nothing, so 45 s
  // falls to 40.
  EXPECT_EQ(toasts, std::vector<std::string>{"-5 CRASH"});
  EXPECT_EQ(challenge->missionTimeout, 40.f);
}

TEST_F(TimeChallengeTest, WithoutARouteTheSetUpFails) {
  // No junctions at all, then four, when the first level already needs five stops.
  for (const int across : {0, 2}) EXPECT_FALSE(BeginChallenge(across)->missionData);
}

}  // namespace
}  // namespace ks::world
