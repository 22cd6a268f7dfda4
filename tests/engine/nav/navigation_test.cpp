/*
 * Bakes a small test world into navigation mesh bytes, loads them as surfaces and queries them
 * through Navigation and NavAgent. AddSurface runs that whole chain, and each surface serves one
 * agent type. Expected positions follow from the world's measurements, with tolerances for the
 * coarseness of the bake.
 */
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_bake.h"
#include "support/engine_test.h"

namespace ks::test {
namespace {

void AddFloor(MeshData& mesh, Vec3 center, float size) {
  MeshData quad{{{{-1, 0, -1}}, {{-1, 0, 1}}, {{1, 0, 1}}, {{1, 0, -1}}}, {0, 1, 2, 0, 2, 3}};
  // The quad runs from -1 to 1, so it is 2 m wide and takes half the wanted size as its scale.
  mesh.Append(quad, {center, kIdentity, Vec3(size / 2.f)});
}

/// A square 200 m wide with a building 40 m wide in its middle, a deck over one corner and an island out
/// east.
std::string BakeSquare(const NavBakeSettings& settings = {}) {
  MeshData ground;
  AddFloor(ground, kZero, 200.f);
  AddFloor(ground, {70, 8, 70}, 20.f);
  AddFloor(ground, {150, 0, 0}, 20.f);
  // The block is centred at y = 5 and 10 m high, so it stands on the ground and covers -20 to 20
  // in x and z.
  const NavBlock building{{0, 5, 0}, {40, 10, 40}};
  return *BakeNavMesh(ground, {&building, 1}, settings);
}

NavSurface& AddSurface(int agentType, const NavBakeSettings& settings = {}) {
  return Node::Create("Surface").Add<NavSurface>(*NavMesh::Load(BakeSquare(settings)), agentType);
}

using NavigationTest = EngineTest;

TEST_F(NavigationTest, FindsTheNearestPointInThreeDimensionsFromAnyDistance) {
  AddSurface(0);
  EXPECT_TRUE(Near(*Navigation::Nearest({-50, 0.5f, 30}, 1.f), {-50, 0, 30}, 0.25f));
  // From y = 5 the deck at 8 is nearer than the ground at 0; from y = 3 the ground wins.
  EXPECT_TRUE(Near(*Navigation::Nearest({70, 5, 70}, 10.f), {70, 8, 70}, 0.25f));
  EXPECT_TRUE(Near(*Navigation::Nearest({70, 3, 70}, 10.f), {70, 0, 70}, 0.25f));
  // The mesh keeps clear of walls and rims: beside the face at x = 20 it begins near 21, and at
  // the rim of 100 it ends near 98.5. From x = 5 that is about 16 m away, so a reach of 10 finds
  // nothing.
  EXPECT_TRUE(Near(*Navigation::Nearest({5, 0, 0}, 100.f), {21, 0, 0}, 1.f));
  EXPECT_NEAR(Navigation::Nearest({-9000, 0, 0}, 10000.f)->x, -98.5f, 1.f);
  EXPECT_FALSE(Navigation::Nearest({5, 0, 0}, 10.f));
  EXPECT_FALSE(Navigation::Nearest({-50, 1.5f, 30}, 1.f));
}

TEST_F(NavigationTest, PathsGoStraightRoundCornersOrAsFarAsTheyCan) {
  AddSurface(0);
  NavPath path;
  ASSERT_TRUE(Navigation::FindPath({-90, 0, -80}, {90, 0, -30}, path));
  // This line passes z = -49 at the building's eastern side, well clear of it, so only the two
  // ends remain as corners.
  EXPECT_EQ(path.corners.size(), 2u);

  ASSERT_TRUE(Navigation::FindPath({-50, 0, 5}, {50, 0, 5}, path));
  EXPECT_EQ(path.status, NavPathStatus::Complete);
  float length = 0.f;
  for (size_t i = 1; i < path.corners.size(); ++i) length += Distance(path.corners[i - 1], path.corners[i]);
  // The straight line would be 100 m. Rounding two corners near (±21, 21) takes about 33 + 42 + 33
  // = 108.
  EXPECT_NEAR(length, 110.f, 6.f);

  // The island starts at x = 140, 40 m beyond the rim, so the path ends at the rim and is marked
  // partial.
  ASSERT_TRUE(Navigation::FindPath({50, 0, 0}, {150, 0, 0}, path));
  EXPECT_EQ(path.status, NavPathStatus::Partial);
  EXPECT_NEAR(path.corners.back().x, 98.5f, 1.f);
  EXPECT_FALSE(Navigation::FindPath({50, 0, 0}, {500, 0, 0}, path));
  // The path still held corners from the query before; a failed query must clear them.
  EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavigationTest, SeedsDropRoofsAndIslands) {
  // Only ground connected to a seed is kept, which removes the deck and the island although both
  // are walkable.
  AddSurface(0, {.seeds = {{-50, 0, 0}}});
  EXPECT_TRUE(Navigation::Nearest({90, 0, 90}, 1.f));
  EXPECT_FALSE(Navigation::Nearest({70, 8, 70}, 5.f));
  EXPECT_FALSE(Navigation::Nearest({150, 0, 0}, 5.f));
}

TEST_F(NavigationTest, AnAgentSteersOnItsOwnSurfaceWhileBothAreOn) {
  AddSurface(0);
  NavSurface& riders = AddSurface(1);
  NavAgent& agent = Node::Create("Rider", {{-50, 0, 5}}).Add<NavAgent>(1);
  EXPECT_EQ(agent.DesiredVelocity(), kZero);
  Node& node = agent.GetNode();
  for (int step = 0; step < 200; ++step) {
    ASSERT_TRUE(agent.SetDestination({50, 0, 5}));
    // The agent only proposes a velocity and the test moves the node, 0.2 s at a time. Setting the
    // same destination again on every step must not stall it.
    node.SetPosition(node.Position() + agent.DesiredVelocity() * 0.2f);
    // A point is outside the building when either coordinate exceeds 20 in size, hence the larger
    // of the two.
    ASSERT_GT(std::max(std::abs(node.Position().x), std::abs(node.Position().z)), 20.f);
  }
  EXPECT_TRUE(Near(node.Position(), {50, 0, 5}, 0.7f));

  EXPECT_TRUE(agent.IsOnNavMesh());
  riders.SetEnabled(false);
  EXPECT_FALSE(agent.IsOnNavMesh());
  // The surface of type 0 is still on, so the point is still found; only the agent bound to type 1
  // lost its ground.
  EXPECT_TRUE(Navigation::Nearest(node.Position(), 1.f));
}

TEST_F(NavigationTest, BadInputIsAnError) {
  EXPECT_FALSE(BakeNavMesh({}));
  std::string bytes = BakeSquare();
  // Two bakes of the same input must match byte for byte.
  EXPECT_EQ(bytes, BakeSquare());
  EXPECT_FALSE(NavMesh::Load(""));
  EXPECT_FALSE(NavMesh::Load(bytes.substr(0, bytes.size() - 1)));
  // One flipped bit leaves the length unchanged, so a load has to check the contents as well.
  bytes[bytes.size() / 2] ^= 1;
  EXPECT_FALSE(NavMesh::Load(bytes));
}

}  // namespace
}  // namespace ks::test
