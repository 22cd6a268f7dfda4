// Small components that no scene needs at present.
#include "ads/placements/adverty.h"
#include "ads/ui/banner_area.h"
#include "device/quality/quality_listener.h"
#include "engine/render/lod_level.h"
#include "engine/render/view.h"
#include "engine/ui/ui.h"
#include "foundation/helpers/shape_transform.h"
#include "support/game_data_test.h"
#include "support/whole_game_test.h"
#include "world/traffic/traffic_hand.h"
#include "world/traffic/waypoints_container.h"

namespace ks::test {
namespace {

using SpareComponentsTest = WholeGameTest;

// The flag is taken by reference and written after a suspension, so the caller's bool must outlive
// the routine. It turns true only once DOInit has finished.
Routine StartInGameAds(bool& isDone) {
  co_await ads::AdvertyHelper::DOInit();
  isDone = true;
}

TEST_F(SpareComponentsTest, MarkersTakeTheirNodesAway) {
  const Node& level = Instantiate("Level", [](Node& root) {
    root.AddChild("Scaffold").Add<device::DestroyOnAwake>();
    root.AddChild("Billboard").Add<ads::AdvertyGO>();
  });
  RunFrames();
  // One marker sits on each child, so a single check on the empty list covers both: either node
  // left standing fails it.
  EXPECT_TRUE(level.Children().empty());
}

TEST_F(SpareComponentsTest, InGameAdsWaitForTheGameData) {
  bool isDone = false;
  Spawn<ads::AdvertyHelper>().StartRoutine(StartInGameAds(isDone));
  // Three frames pass without game data to show that the routine is really held, not merely slow
  // by a frame.
  RunFrames(3);
  EXPECT_FALSE(isDone);
  LoadGameData();
  EXPECT_TRUE(RunUntil([&] { return isDone; }));
}

TEST_F(SpareComponentsTest, APanelTakesBackTheBannersRoomOnceAdsAreRemoved) {
  ASSERT_TRUE(Launch());
  const Vec2 room{0, 90};
  const auto& area = Spawn<ads::AdsBannerAreaCustom>([&](ads::AdsBannerAreaCustom& made) {
    made.rectTransform = made.GetNode().Add<UiRect>();
    made.rectTransform->SetOffsets(room, Vec2(100.f));
  });
  EXPECT_EQ(area.rectTransform->OffsetMin(), room);
  data::DataManager::UserData()->SetIsRemovedAds(true);
  // No frame runs between the change and this check, so the area has to react within the
  // SetIsRemovedAds call.
  EXPECT_EQ(area.rectTransform->OffsetMin(), Vec2(0.f));
}

TEST_F(SpareComponentsTest, AShapePlacesAsManyNodesAsItHasSlots) {
  auto& shape = Spawn<foundation::ShapeTransform>();
  shape.posList = {Node::Create("Slot")};
  shape.posList[0]->SetLocalPosition(kOne);
  const std::vector<Ref<Node>> nodes{Node::Create("First"), Node::Create("Second")};
  // Two nodes meet one slot: the first takes the slot's position, and the second, past the end of
  // posList, stays at the origin.
  shape.SetChildPos(nodes);
  EXPECT_TRUE(Near(nodes[0]->LocalPosition(), kOne));
  EXPECT_TRUE(Near(nodes[1]->LocalPosition(), kZero));
}

TEST_F(SpareComponentsTest, LevelsOfDetailHandOverSoonerOnLowerTiers) {
  const auto& close = Node::Create("Close").Add<LodLevel>(0.f, 40.f);
  const auto& distant = Node::Create("Distant").Add<LodLevel>(40.f, 300.f);
  for (const float scale : {1.f, 2.f}) {
    // The nodes stand at the origin, 20 from the eye. Scale 1 leaves 20, inside 0 to 40; scale 2
    // makes it 40, which already belongs to the distant level, so a shared bound is never covered
    // twice.
    const View view{.eye = {0, 0, 20}, .distanceScale = scale};
    EXPECT_EQ(close.Covers(view), scale == 1.f);
    EXPECT_NE(distant.Covers(view), close.Covers(view));
  }
}

TEST_F(SpareComponentsTest, StreetsTakeTheirDistrictsWidthAndItsTrafficHand) {
  auto& district = Spawn<world::WaypointsContainerHelper>();
  Node& block = district.GetNode().AddChild("Block");
  const auto& street = block.AddChild("Street").Add<world::WaypointsContainer>();
  district.roadWidth = 7.f;
  // The street is a grandchild of the district, so the width has to reach below its direct
  // children.
  district.UpdateWaypointRoadWidth();
  EXPECT_EQ(street.width, 7.f);

  auto& signs = block.Add<world::TFShiftHand>();
  signs.rightHandObjects = block.AddChild("Right");
  signs.leftHandObjects = block.AddChild("Left");
  // An argument of 1 has to switch rightHandObjects off and leftHandObjects on.
  signs.rightHand(1);
  EXPECT_FALSE(signs.rightHandObjects->IsActive());
  EXPECT_TRUE(signs.leftHandObjects->IsActive());
}

}  // namespace
}  // namespace ks::test
