/*
 * Places icons, a picture, a route and a track around a centre icon and checks the geometry that a
 * round minimap draws. The fixture puts the centre at x = 500, facing along x, and the tests
 * either convert positions directly or fill a draw list and examine its vertices and the resulting
 * spots. An icon takes four vertices, so vertex counts tell what was drawn.
 */
#include "engine/ui/minimap.h"

#include "ui_test.h"

namespace ks::test {
namespace {

class MinimapTest : public UiTest {
 protected:
  // With a range of 100 on a box 400 wide, the rim is 200 from the middle and one world unit is
  // two map units.
  MinimapTest() {
    map.range = 100.f;
    AddIcon({500.f, 0.f, 0.f}).isCentre = true;
    icons.back()->SetWorldEuler({0.f, 90.f, 0.f});
    RunFrames();
  }
  MinimapIcon& AddIcon(Vec3 position) {
    MinimapIcon& icon = icons.emplace_back(Node::Create("Icon", {position}))->Add<MinimapIcon>();
    icon.sprite = sprite;
    icon.size = 10.f;
    return icon;
  }
  // Resets the list first, so each call leaves the vertices of one drawing only.
  void Draw() {
    list.Reset({1920.f, 1080.f});
    DrawList::OnFill()(&list);
  }

  Minimap& map = Box(screen, {0.f, 0.f, 400.f, 400.f}).Add<Minimap>();
  SpriteRef sprite = Sprite::FromTexture(Texture::CreateTarget(1, 1));
  std::vector<Ref<Node>> icons;
  DrawList list;
};

TEST_F(MinimapTest, AheadIsUp) {
  // 50 ahead along x is 100 up on the map; 50 towards negative z is 100 to the right.
  EXPECT_TRUE(Near({map.WorldToMap({550.f, 0.f, 0.f}), 0.f}, {0.f, 100.f, 0.f}));
  EXPECT_TRUE(Near({map.WorldToMap({500.f, 0.f, -50.f}), 0.f}, {100.f, 0.f, 0.f}));
}

TEST_F(MinimapTest, OnlySomeIconsWaitAtTheRim) {
  MinimapIcon& far = AddIcon(kZero);
  Draw();
  EXPECT_EQ(list.Vertices().size(), 4u);
  // The icon is 500 behind the centre, far out of range. Held at the rim it sits at the bottom,
  // where y is near 0.
  far.staysOnRim = true;
  Draw();
  ASSERT_EQ(list.Vertices().size(), 8u);
  EXPECT_LT(list.Vertices().back().position.y, 10.f);
}

TEST_F(MinimapTest, GroundAndRouteEndAtTheRimAndThePictureAtItsBounds) {
  MinimapPicture& picture = Node::Create("World").Add<MinimapPicture>();
  picture.texture = Texture::CreateTarget(1, 1);
  // The right edge lies at -520 + 1040 = 520, only 20 ahead of the centre, so the map reaches past
  // the picture and its texture coordinates must stop at 1.
  picture.bounds = {-520.f, -520.f, 1040.f, 1040.f};
  MinimapRoute::SetPoints(std::vector<Vec3>{{0.f, 0.f, 30.f}, {900.f, 0.f, 30.f}, {900.f, 0.f, 900.f}});
  Draw();
  const size_t withoutRoute = list.Vertices().size();
  MinimapRoute::SetShown(true);
  Draw();
  // Only the first leg passes the map, 30 to one side; the second is 400 ahead. Points alone draw
  // nothing until the route is shown.
  EXPECT_EQ(list.Vertices().size(), withoutRoute + 8u);
  for (const DrawList::Batch& batch : list.Batches()) {
    for (const uint32_t index : batch.indices) {
      EXPECT_LE(Distance(list.Vertices()[index].position, Vec2(200.f)), 200.01f);
      EXPECT_TRUE(!batch.texture || list.Vertices()[index].uv.x <= 1.001f);
    }
  }
}

TEST_F(MinimapTest, ATrackShowsItsPiecesOnlyWhileEnabledAndOnlyOnTheMap) {
  Draw();
  const size_t withoutTrack = list.Vertices().size();
  MinimapTrack& track = Node::Create("Course").Add<MinimapTrack>();
  // The first piece crosses the map, the second lies beyond it, and nothing joins the two.
  track.pieces = {{{450.f, 0.f, 0.f}, {550.f, 0.f, 0.f}}, {{900.f, 0.f, 0.f}, {950.f, 0.f, 0.f}}};
  Draw();
  const auto vertices = list.Vertices();
  ASSERT_EQ(vertices.size(), withoutTrack + 8u);  // An edge and a road over it.
  // The track comes first in the list, so that the icons lie over it.
  for (const auto& vertex : vertices.subspan(0, 8))
    EXPECT_LE(Distance(vertex.position, Vec2(200.f)), 200.01f);
  track.GetNode().SetActive(false);
  Draw();
  EXPECT_EQ(list.Vertices().size(), withoutTrack);
}

TEST_F(MinimapTest, IconsWaitingInOneDirectionStandApartAlongTheRimInTheirOrder) {
  // Far ahead, a little to the left and right of each other: without spreading they would all sit at the top.
  for (const float side : {-6.f, -2.f, 0.f, 3.f, 8.f}) {
    // Right is negative z, so the sides given in rising order stand from left to right.
    MinimapIcon& icon = AddIcon({2000.f, 0.f, -side});
    icon.staysOnRim = true;
    icon.size = 40.f;
  }
  MinimapIcon& lone = AddIcon({500.f, 0.f, -2000.f});  // Far to the right, alone.
  lone.staysOnRim = true;
  Draw();

  std::vector<MinimapSpot> ahead;
  for (const MinimapSpot& spot : map.Spots()) {
    if (spot.onRim && spot.icon != &lone) ahead.push_back(spot);
    if (spot.icon == &lone) {
      // With no neighbour to avoid, the lone icon keeps its exact direction.
      EXPECT_TRUE(Near({spot.at, 0.f}, {Length(spot.at), 0.f, 0.f}));
    }
  }
  ASSERT_EQ(ahead.size(), 5u);
  for (size_t i = 0; i + 1 < ahead.size(); ++i) {
    // Icons of size 40 need centres 40 apart, though their true directions differ by about half a
    // degree in all.
    EXPECT_GE(Distance(ahead[i].at, ahead[i + 1].at), ahead[i].halfSize + ahead[i + 1].halfSize);
    EXPECT_LT(ahead[i].at.x, ahead[i + 1].at.x) << "left to right, as they lie";
  }
  for (const MinimapSpot& spot : ahead) {
    // The centre sits inside the rim by half of its half size: 200 - 10 = 190.
    EXPECT_NEAR(Length(spot.at), 200.f - 20.f * 0.5f, 0.01f) << "still on the rim";
    EXPECT_GT(spot.at.y, 100.f) << "still ahead";
  }
}

}  // namespace
}  // namespace ks::test
