/*
 * Builds the garage screen as one PopupGarage with a main, a customising and an upgrade page, and
 * lays three popups over it on canvases of their own. The helpers fill in the screen's references
 * as they go, and the main and customising pages write to its list controller, which therefore has
 * to exist before them. GarageEntry opens the screen one frame after the start, and again when the
 * game's state becomes Main.
 */
#include "ads/placements/admob_native_ui.h"
#include "content/ads/ads_content.h"
#include "content/garage/garage_content.h"
#include "content/garage/garage_parts.h"
#include "foundation/state/game_state_manager.h"
#include "foundation/ui/safe_area.h"
#include "garage/offers/popup_select_new_unlock.h"
#include "garage/showroom/garage_camera_controller.h"
#include "garage/stages/popup_stage_level.h"

namespace ks::content {
namespace {

using namespace theme;
using namespace garage_parts;
using foundation::MovePosition;
using garage::PopupGarage;

constexpr int kScreenOrder = 10;
/// The popups that open over the garage lie above it with the other popups of the game, and so over the
/// notice that follows an ad, and under the wallet, which shows what they pay into it.
constexpr int kPopupOrder = 300;
constexpr float kStripHeight = kCellSize.y + 28.f;

At StripPlace() {
  // Anchored across the whole width, so -500 is what is left out and not a size. Starting at 26,
  // the strip ends 474 short of the right edge, clear of the ride button, whose left side is 440
  // from it.
  return {.anchorMin = {0.f, 0.f},
          .anchorMax = {1.f, 0.f},
          .pivot = {0.f, 0.f},
          .position = {26.f, 20.f},
          .size = {-500.f, kStripHeight}};
}
At RidePlace() { return BottomRight(40, 36, 400, 116); }

/// Opens the garage once everything in it has started, and again if the game comes back to it.
class GarageEntry : public Component {
 public:
  Ref<PopupGarage> screen;

 private:
  void OnStart() override {
    using foundation::GameState;
    foundation::GameStateManager::OnGameStateChanged->Add(
        this, [this](GameState current, GameState, const foundation::Payload&) {
          if (current == GameState::Main) StartRoutine(Open());
        });
    // The first opening does not wait for a change of state, since none need follow once the scene
    // has started.
    StartRoutine(Open());
  }

  Routine Open() {
    co_await NextFrame();
    // Shows only from hidden, so a call while the garage is open does not play its entry again,
    // but Init and the check for a new unlock run each time.
    if (screen->anim->Status() == foundation::UIAnimStatus::IsHide) screen->anim->Show();
    screen->Init();
    (*garage::PopupSelectNewUnlock::instance)->CheckToShow();
  }
};

/// Whatever the button leads to is about the player's own bike, not one that is only being looked at.
Button& AboutOwnBike(Button& button, PopupGarage& screen) {
  // Added before any handler that the caller chains on, as AddRaceButton does with onRide, so the
  // return to the player's bike is registered first.
  button.boundClick.Add([&screen] { screen.listController->ScrollToCurrrent(); });
  return button;
}

void AddRaceButton(Node& page, PopupGarage& screen, const Callback& onRide) {
  AboutOwnBike(AccentButton(page, "Race", "RIDE", RidePlace(), "sports_score"), screen)
      .boundClick.Add(onRide);
}

void AddMainPage(Node& area, PopupGarage& screen, const Callback& onRide) {
  screen.mainContents = Box(area, "MainContents").Add<foundation::UIAnim>().Fading();
  screen.mainContents->playWithParent = false;
  screen.mainContents->timeAnimationOut = kPageLeaveTime;
  Node& page = screen.mainContents->GetNode();
  // The bikes have a strip of their own, apart from the one that AddCustomPage makes for the
  // items.
  screen.listController->vehicleStrip = AddStrip(page, "Bikes", StripPlace(), kCellSize);

  Node& menu = Column(page, "Menu", TopRight(40, 150, 340, 620), 10.f);
  const auto entry = [&menu](const char* name, std::string_view text, std::string_view symbol,
                             Rgba color = kSteel) -> Button& {
    return ColoredButton(menu, name, text, Sized(340, 92), color, symbol);
  };
  screen.buttonCustom = AboutOwnBike(entry("Customize", "CUSTOMIZE", "palette"), screen);
  screen.buttonCharacter = AboutOwnBike(entry("Racer", "RACER", "sports_motorsports"), screen);
  screen.buttonItemPack = AboutOwnBike(entry("Packs", "PACKS", "redeem"), screen);
  AboutOwnBike(entry("Tracks", "TRACKS", "flag"), screen).boundClick.Add([] {
    garage::PopupStageLevel::Show();
  });
  // Upgrade and repair are not wrapped in AboutOwnBike, so no scroll back to the player's own bike
  // is added to them.
  screen.upgradeButton = entry("Upgrade", "UPGRADE", "keyboard_double_arrow_up");
  screen.repairButton = entry("Repair", "REPAIR", "build", kDamage);
  AddRaceButton(page, screen, onRide);
}

void AddCustomPage(Node& area, PopupGarage& screen) {
  screen.customContents = AddPage(area, "CustomContents", MovePosition::BottomScreenEdge);
  Node& page = screen.customContents->GetNode();
  garage::UIListViewController& list = *screen.listController;
  list.sharedStrip = AddStrip(page, "Items", StripPlace(), kCellSize);

  // The toggles come back in the order listed, so moving a pair also moves its place in the list
  // controller's vector. Both columns stand in the same spot, so just one of them should be
  // visible.
  const auto addTabs = [&page](const char* name,
                               std::initializer_list<std::pair<const char*, const char*>> tabs) {
    Node& column = Column(page, name, TopLeft(40, 150, 300, 580), 2.f);
    std::vector<Ref<Toggle>> toggles;
    for (const auto& [tab, text] : tabs)
      toggles.emplace_back(Tab(column, tab, text, Sized(300, kMinTouchSize)));
    return toggles;
  };
  list.bikeToggles = addTabs("BikeTabs", {{"TabColor", "COLOR"},
                                          {"TabDecal", "DECAL"},
                                          {"TabRim", "RIMS"},
                                          {"TabTyre", "TYRES"},
                                          {"TabUnderglow", "NEON"},
                                          {"TabSmoke", "SMOKE"}});
  list.characterToggles = addTabs("RacerTabs", {{"TabRider", "RIDER"}, {"TabPassenger", "PASSENGER"}});
  // Handed to the screen without a click handler, unlike the RIDE buttons of the other two pages,
  // to which AddRaceButton adds onRide.
  screen.buttonPlay = AccentButton(page, "Play", "RIDE", RidePlace(), "sports_score").button;
}

void AddUpgradePage(Node& area, PopupGarage& screen, const Callback& onRide) {
  screen.upgradeContents = AddPage(area, "UpgradeContents", MovePosition::RightScreenEdge);
  Node& page = screen.upgradeContents->GetNode();
  AddUpgradeRows(page, TopRight(40, 150, 590, 540), screen.GetNode().Add<garage::UpgradeListener>());
  auto& ad = *AddNativeAdCard(page, "garage", BottomLeft(40, 20, 760, 200)).Get<ads::AdmobNativeUI>();
  screen.upgradeContents->onShowCompleted.Add(&ad,
                                              [&ad] { ad.LoadAd(); });  // An ad draws only on an open page.
  AddRaceButton(page, screen, onRide);
}

void AddHeader(Node& area, PopupGarage& screen) {
  Node& heading = Row(area, "Heading", TopLeft(40, 28, 620, 96), 24.f, kAlignLeft);
  screen.backButton = IconButton(heading, "GarageBack", "arrow_back", Sized(96, 96));
  screen.title =
      Title(heading, "GarageTitle", "", Sized(480, 96), {.size = 72, .align = kAlignLeft, .outlined = true});
  // Measured from the right, the video button takes 480 to 780 and the level 810 to 1110, with 30
  // between them.
  AddPlayerLevel(area, TopRight(810, 40, 300, 72));
  AddWatchAdButton(area, "CoinsForVideo", "garage", TopRight(480, 30, 300, 92));
}

Node& PopupOver(Node& garage, std::string name) {
  Node& popup = Box(garage, std::move(name));
  // A canvas of its own, because its order of 300 has to beat the 10 of the screen that it is a
  // child of.
  popup.Add<Canvas>().sortingOrder = kPopupOrder;
  return popup;
}

}  // namespace

void BuildGarageScreen(Node& root, Callback onRide) {
  ScreenCanvas(root, kScreenOrder);
  // First child of the root, so it lies behind everything else and gets the drags that no button
  // or list above it takes.
  Image& dragArea = Picture(root, "Orbit", "vignette", Fill(), kInk.WithAlpha(0.55f));
  dragArea.raycastTarget = true;
  auto& orbit = dragArea.GetNode().Add<garage::UIGarageOrbitInput>();
  orbit.speed = 4.f;  // Low enough that the turn dies away under a resting finger at any frame rate.
  orbit.maxDelta = Vec2(100.f);

  Node& safeArea = Box(root, "GarageArea");
  safeArea.Add<foundation::SafeArea>();
  Node& area = Box(AddBannerArea(safeArea), "PopupGarage");
  auto& screen = area.Add<PopupGarage>();
  screen.anim = area.Add<foundation::UIAnim>().Fading();
  screen.anim->navigation = foundation::NavigationType::Screen;
  // Has to come before the pages: AddMainPage and AddCustomPage write their strips and tabs
  // through this reference.
  screen.listController = area.Add<garage::UIListViewController>();
  screen.listController->cellKinds = CellKinds();
  screen.vehicleInfo = AddVehicleInfo(area);
  screen.vehicleStats = AddVehicleStats(area);
  AddMainPage(area, screen, onRide);
  AddCustomPage(area, screen);
  AddUpgradePage(area, screen, onRide);
  // On the area and not on a page, so one set serves all the pages. It starts at 164, which is 12
  // above the ride button's top at 36 + 116 = 152.
  AddBuyButtons(area, BottomRight(24, 164, 400, 104), screen);
  AddHeader(area, screen);

  // Under the root and not under the area, so the popups lie outside the banner area and do not
  // fade with the garage.
  BuildTrackList(PopupOver(root, "PopupStageLevel"));
  BuildNewBikeOffer(PopupOver(root, "PopupSelectNewUnlock"));
  BuildFirstBikeOffer(PopupOver(root, "PopupSelectFTUE"));
  root.Add<GarageEntry>().screen = screen;
}

}  // namespace ks::content
