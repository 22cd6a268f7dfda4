// The garage's widgets that no screen uses.
#include "content/garage/garage_test.h"
#include "engine/render/material.h"
#include "garage/carousel/carousel.h"
#include "garage/garage_state_manager.h"
#include "garage/screen/garage_widgets.h"
#include "garage/screen/popup_vehicle.h"
#include "garage/upgrades/ui_upgrade_item.h"

namespace ks::garage {
namespace {

using SpareWidgetsTest = GarageTest;

// The reference returned is to the new component, not to its node, so callers reach the node
// through GetNode(). The UiRect goes on first, so that T finds it there when it is added.
template <class T>
T& AddWidget(Node& parent) {
  Node& node = parent.AddChild("Widget");
  node.Add<UiRect>();
  return node.Add<T>();
}

// The toggle is put off before the component that sets the state is added, so that the later
// SetOn(true) is a real change from off to on. The state is then moved to Free by hand: if
// switching off also set the state, it would be back at Upgrade.
TEST_F(SpareWidgetsTest, AToggleOpensItsPartOfTheGarageOnlyWhenSwitchedOn) {
  Spawn<GarageStateManager>();
  Toggle& toggle = AddWidget<Toggle>(Node::Create("Tabs"));
  toggle.SetOn(false);
  toggle.GetNode().Add<GarageManagerSetStateByToggle>().state = GarageState::Upgrade;
  toggle.SetOn(true);
  EXPECT_EQ(GarageStateManager::instance->State(), GarageState::Upgrade);
  GarageStateManager::SetState(GarageState::Free);
  toggle.SetOn(false);
  EXPECT_EQ(GarageStateManager::instance->State(), GarageState::Free);
}

// The mask is assigned in the callback of Spawn, and it is expected to be hidden before the first
// SetOn, so the tab must bring it into line with its own off state at the start.
TEST_F(SpareWidgetsTest, ATabsMaskFollowsIt) {
  auto& tab = Spawn<TabButton>([](auto& made) { made.checkMask = made.GetNode().AddChild("Mask"); });
  EXPECT_FALSE(tab.IsOn());
  EXPECT_FALSE(tab.checkMask->IsActive());
  tab.SetOn(true);
  EXPECT_TRUE(tab.checkMask->IsActive());
}

// The paint starts black. It must still differ from white 0.2 s after the click and have arrived
// by 0.7 s. Comparing through Rgba8 ignores float differences too small to change a channel.
TEST_F(SpareWidgetsTest, AColourButtonFadesItsMaterials) {
  const MaterialPtr paint = Material::Create({.color = kBlack});
  auto& swatch = Spawn<ButtonColor>([&](auto& made) {
    made.button = AddWidget<Button>(made.GetNode());
    made.color = kWhite;
    made.materials = {paint};
  });
  swatch.button->Click();
  RunSeconds(0.2f);
  EXPECT_NE(Rgba8(paint->color), Rgba8(kWhite));
  RunSeconds(0.5f);
  EXPECT_EQ(Rgba8(paint->color), Rgba8(kWhite));
}

TEST_F(SpareWidgetsTest, UpgradeBarsFollowTheirUpgrade) {
  ASSERT_TRUE(LaunchToGarage());
  auto& info = Spawn<UIUpgradeInfo>([](auto& made) { made.sliderCurrent = made.GetNode().AddChild("Bar"); });
  // A current bike is needed from here on, which is why the test launches as far as the garage.
  const Ref<data::UpgradeItem> nitro = Bikes().Current()->Nitro();
  info.FillData(nitro);
  EXPECT_FLOAT_EQ(info.sliderCurrent->LocalScale().x, nitro->CurrentValue() / info.max);
  // With max lowered to the current value the ratio is 1. FillData is not called again, so a full
  // bar shows that SetUpgradeChanged alone made the widget refresh.
  info.max = nitro->CurrentValue();
  Bikes().Current()->SetUpgradeChanged(nitro);
  EXPECT_FLOAT_EQ(info.sliderCurrent->LocalScale().x, 1.f);
}

TEST_F(SpareWidgetsTest, TheCustomisationPopupIsFoundAndShown) {
  ASSERT_TRUE(Launch());
  // With no popup registered the call must pass without effect.
  PopupVehicleCustomization::ShowClick();
  EXPECT_FALSE(UIManager::PopupVehicleCustomization());

  auto& anim = AddWidget<foundation::UIAnim>(Node::Create("Screen")).Fading();
  Spawn<UIManager>().popupVehicleCustomization = anim.GetNode().Add<PopupVehicleCustomization>();
  EXPECT_TRUE(UIManager::PopupVehicleCustomization());
  RunFrames(2);
  PopupVehicleCustomization::ShowClick();
  EXPECT_TRUE(RunUntil([&] { return anim.Status() == foundation::UIAnimStatus::IsShow; }));
  PopupVehicleCustomization::HideClick();
  EXPECT_TRUE(RunUntil([&] { return anim.Status() == foundation::UIAnimStatus::IsHide; }));
}

TEST_F(SpareWidgetsTest, TheWheelCarouselSellsAWheelOnlyForItsPrice) {
  ASSERT_TRUE(Launch());
  std::vector<data::WheelBase> wheels(1);
  wheels[0].id = "spoked";
  // The price is 100 more than the player holds, so the first click must be refused. Adding
  // exactly 100 then makes the balance equal to the price, which is enough, and leaves nothing.
  wheels[0].price = Cash() + 100;
  auto& list = Spawn<UIWheelListView>([](auto& made) {
    made.contentTransform = made.GetNode();
    made.buttonBuySoft = AddWidget<Button>(made.GetNode());
    made.cardTemplate = MakeTemplate("Card", [](Node& root) {
      root.Add<UiRect>();
      auto& card = root.Add<UISelectWheel>();
      card.button = root.Add<Button>();
      card.canvasGroup = root.Add<CanvasGroup>();
    });
  });
  // The list gets a pointer to the vector and the purchase shows up in wheels[0], so the vector
  // has to stay alive and unmoved while the list uses it.
  list.InitData(&wheels);
  list.SetCurrent(list.uiList.at(0));
  list.buttonBuySoft->Click();
  EXPECT_FALSE(wheels[0].isOwner);
  CurrencyManager::AddSoft(100);
  list.buttonBuySoft->Click();
  EXPECT_TRUE(wheels[0].isOwner);
  EXPECT_EQ(Cash(), 0);
}

}  // namespace
}  // namespace ks::garage
