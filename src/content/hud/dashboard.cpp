/*
 * Builds the riding screen: minimap, health bar, dial, repair button and test panel go under one
 * dashboard box, with notifications in a box beside it. Helpers create the widgets and hand them
 * to the gauge components, and AddDashboard links those gauges, the buttons and the caller's quit
 * button to UIDashboard. No reading is updated here; the texts hold starting values for the
 * components to replace.
 */
#include "content/hud/health_entrance.h"
#include "content/hud/hud_content.h"
#include "content/hud/hud_parts.h"
#include "content/riding/riding_controls.h"
#include "content/world/markers.h"
#include "engine/ui/keep_clear.h"
#include "flow/input/player_input_controller.h"
#include "hud/dashboard/ui_dashboard.h"

namespace ks::content {
namespace {

using namespace theme;

constexpr float kDialSize = 250.f;
constexpr float kDialStart = 225.f;  // Degrees clockwise from the top.
// Share of a full turn: 270 degrees on from 225 ends at 135, which leaves a quarter open at the
// bottom, where the gear tag sits.
constexpr float kDialSweep = 0.75f;

hud::UISpeedometer& AddDial(Node& area) {
  Node& dial = Picture(area, "Dial", "dial", BottomLeft(540, 16, kDialSize, kDialSize)).GetNode();
  Image& revs = Picture(dial, "Revs", "dial_band", Fill());
  revs.fill = Image::Fill::Clockwise;
  revs.fillStart = kDialStart;
  revs.shadeAcross = true;
  revs.shadeFrom = kGold;
  revs.shadeTo = Rgba::Hex(0xff3a1a);

  auto& speedometer = dial.Add<hud::UISpeedometer>();
  speedometer.engineRPMBar = revs;
  speedometer.RPMFillTo = kDialSweep;
  speedometer.textSpeed = Number(dial, "Speed", "0", Centre(-2, 8, 160, 84), {.size = 76});
  speedometer.textMeasurement =
      Title(dial, "Unit", "KMH", Centre(0, -42, 100, 30), {.size = 26, .color = kMuted});
  speedometer.textRPM = Number(dial, "Thousands", "0", Centre(0, 60, 60, 30), {.size = 26, .color = kGold});
  speedometer.textGear = Tag(dial, "Gear", "N", Bottom(0, 12, 72, 48));
  speedometer.textGear->style.size = 38.f;
  return speedometer;
}

hud::UIHPBar& AddHealth(Node& area) {
  Node& health = Panel(area, "Health", TopLeft(346, 44, 310, 64));
  // OnEnable uses the group straight away, so it has to be set before the component is enabled.
  health.Add<HealthEntrance>().group = health.GetOrAdd<CanvasGroup>();
  health.Add<KeepClear>();
  auto& bar = health.Add<hud::UIHPBar>();
  bar.changeColorImages = {Icon(health, "Heart", "favorite", Left(20, 0, 42, 42), kReward)};
  bar.hpBarImage = Bar(health, "HealthBar", Fill(72, 22, 16, 16), kReward);
  bar.hpGradienColor.keys = {{0.2f, kDamage}, {0.5f, kGold}, {0.8f, kReward}};
  return bar;
}

void AddTestPanel(Node& area, hud::UIDashboard& dashboard) {
  Node& panel = Row(area, "TestUI", TopLeft(40, 350, 470, kMinTouchSize), 12.f, kAlignLeft);
  dashboard.TestUI = panel;
  // The first entry is a prompt; the six destinations follow from index 1.
  dashboard.dropdownPoints =
      Choice(panel, "TestPoints",
             {"Go to...", "Jump crash", "Stunt", "Mega ramp", "Race", "Delivery", "Time challenge"},
             Sized(330, kMinTouchSize));
  dashboard.GoLevelPointButton =
      SecondaryButton(panel, "GoLevelPoint", "GO", Sized(128, kMinTouchSize)).button;
}

void AddDashboard(Node& root, Node& quitButton) {
  auto& dashboard = root.Add<hud::UIDashboard>();
  dashboard.skipMission = quitButton;
  // A child of the root rather than of the clear area, so the tint reaches the screen's edges. It
  // starts out invisible.
  dashboard.warning = Picture(root, "LowHealth", "vignette", Fill(), kClear);
  dashboard.warningColor = kDamage.WithAlpha(0.85f);

  Node& area = hud_parts::AddClearArea(root);
  AddMinimap(area, TopLeft(40, 36, 290, 290)).GetNode().Parent()->Add<KeepClear>();
  dashboard.hpBar = AddHealth(area);
  dashboard.speedometer = AddDial(area);
  Button& repair = VideoButton(area, "RepairBike", "REPAIR", TopLeft(346, 124, 290, kMinTouchSize));
  // Looked up at the moment of the press, so a handler installed after the HUD was built is still
  // the one that runs.
  repair.boundClick.Add([] { (*flow::PlayerInputController::OnRepairBike)(); });
  dashboard.repartButton = repair.GetNode();
  repair.GetNode().Add<KeepClear>();
  AddTestPanel(area, dashboard);
}

}  // namespace

void BuildHud(Node& root, Node& quitButton) {
  ScreenCanvas(root, hud_parts::kHudOrder);
  Node& dashboard = Box(root, "Dashboard");
  AddDashboard(dashboard, quitButton);
  // Notifications stay outside this box, so hiding the dashboard leaves them alone.
  ShowWhileRiding(root, dashboard);
  hud_parts::AddNotifications(hud_parts::AddClearArea(Box(root, "Notifications")));
}

}  // namespace ks::content
