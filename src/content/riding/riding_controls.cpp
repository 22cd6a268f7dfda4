/*
 * Builds the riding screen and ties its visibility to the game state. A touch layout and a tilt
 * layout sit under one controls node, each with its own copy of the shared buttons at its own
 * places, and the extra buttons serve both. The components that read input get their buttons
 * through fields filled in here. Visibility is driven from the root, which stays active while the
 * controls are switched off and on.
 */
#include "content/riding/riding_controls.h"

#include "ads/ui/ads_manager_ui.h"
#include "bike/camera/camera_orbit_input.h"
#include "content/hud/hud_content.h"
#include "content/theme/theme.h"
#include "engine/input/input.h"
#include "engine/ui/keep_clear.h"
#include "flow/input/player_mobile_control_input.h"
#include "flow/stats/game_state_listeners.h"
#include "foundation/ui/safe_area.h"
#include "hud/shown_while_riding.h"

namespace ks::content {
namespace {

using namespace theme;
using flow::UIControllerButton;
using flow::UIMobileController;
using foundation::GameState;

constexpr int kControlsOrder = 10;
constexpr float kTrickSize = 172.f;
constexpr float kExtraSize = 92.f;

// The steering buttons' keys, which also lean the phone when the player steers by tilting.
std::vector<std::string> SteerLeftKeys() { return {"A", "Left"}; }
std::vector<std::string> SteerRightKeys() { return {"D", "Right"}; }

UIControllerButton& AddControl(Node& layout, std::string name, const At& at, const RideStyle& style) {
  const RideParts parts = RideButton(layout, std::move(name), at, style);
  parts.node.Add<KeepClear>();
  auto& button = parts.node.Add<UIControllerButton>();
  button.image = parts.light;
  // A white style rests at 0.125 and a coloured one at 0.3; both share the active value of 0.7.
  button.alphaOnNormal = style.color == kWhite ? 0.125f : 0.3f;
  button.alphaOnActive = 0.7f;
  return button;
}

/// Where the controls go that both layouts have.
struct Places {
  At gas, brake, drift, wheelie, stoppie, nitro, jump;
};

// The buttons go under the layout's own node and into its fields, so the two layouts never share a
// button. A new shared control needs a field in Places and a place in both layouts.
void AddSharedControls(UIMobileController& layout, const Places& at) {
  Node& root = layout.GetNode();
  layout.gasButton = AddControl(
      root, "Gas", at.gas,
      {.symbol = "keyboard_double_arrow_up", .caption = "GAS", .keys = {"W", "Up"}, .color = kAccent});
  layout.reverseButton = AddControl(
      root, "Brake", at.brake,
      {.symbol = "keyboard_double_arrow_down", .caption = "BRAKE", .keys = {"S", "Down"}, .color = kDamage});
  layout.driftButton =
      AddControl(root, "Drift", at.drift, {.symbol = "drift", .caption = "DRIFT", .keys = {"Space"}});
  // Two keys work this one, so the cap is given its own short text.
  layout.wheelieButton = AddControl(
      root, "Wheelie", at.wheelie,
      {.symbol = "wheelie", .caption = "WHEELIE", .keys = {"Left Shift", "Keypad 9"}, .keyCap = "Shift"});
  layout.stoppieButton =
      AddControl(root, "Stoppie", at.stoppie, {.symbol = "stoppie", .caption = "STOPPIE", .keys = {"T"}});
  // The action asset has the keys of these.
  layout.NOSButton = AddNitroButton(root, at.nitro);
  // The cap only shows the J; no key is bound to the button here.
  layout.jumpButton =
      AddControl(root, "Jump", at.jump, {.symbol = "upgrade", .caption = "JUMP", .keyCap = "J"});
}

UIMobileController& AddTouchLayout(Node& root) {
  auto& layout = root.Add<UIMobileController>();
  layout.leftButton = AddControl(root, "SteerLeft", BottomLeft(50, 50, 220, 220),
                                 {.symbol = "chevron_left", .keys = SteerLeftKeys()});
  layout.rightButton = AddControl(root, "SteerRight", BottomLeft(290, 50, 220, 220),
                                  {.symbol = "chevron_right", .keys = SteerRightKeys()});
  // Set for the steering pair alone; the shared controls keep the field's default.
  layout.leftButton->skipGravity = layout.rightButton->skipGravity = false;
  // Offsets count from the named corner. The gas ends at 50 + 236 = 286, so the brake at 310
  // leaves a gap of 24. A change of size has to be carried on to the neighbours.
  AddSharedControls(layout, {.gas = BottomRight(50, 50, 236, 236),
                             .brake = BottomRight(310, 50, 184, 184),
                             .drift = BottomRight(516, 50, 164, 164),
                             .wheelie = BottomRight(250, 290, kTrickSize, kTrickSize),
                             .stoppie = BottomRight(444, 262, kTrickSize, kTrickSize),
                             .nitro = BottomRight(56, 334, 172, 172),
                             .jump = BottomLeft(50, 320, kTrickSize, kTrickSize)});
  return layout;
}

/// The left thumb is free here, and takes the brakes.
UIMobileController& AddTiltLayout(Node& root) {
  // No steering buttons are made, so `leftButton` and `rightButton` stay as they were constructed.
  // Steering goes through the curve below: a tilt up to 0.03 gives 0, 0.09 gives 0.35, 0.15 gives
  // 0.7 and 0.4 gives 1.
  auto& layout = root.Add<flow::UIMobileControllerGyro>();
  layout.controller = device::MobileController::Gyro;
  // On a desktop the steering keys lean the phone instead.
  Accelerometer::SetTiltKeys(SteerLeftKeys(), SteerRightKeys());
  // Soft about the middle, so that a hand that is not quite level rides straight.
  layout.gyroCurve = Curve::Linear({{0.f, 0.f}, {0.03f, 0.f}, {0.15f, 0.7f}, {0.4f, 1.f}});
  AddSharedControls(layout, {.gas = BottomRight(50, 50, 236, 236),
                             .brake = BottomLeft(50, 50, 220, 220),
                             .drift = BottomLeft(294, 50, 184, 184),
                             .wheelie = BottomRight(310, 50, 184, 184),
                             .stoppie = BottomLeft(50, 320, kTrickSize, kTrickSize),
                             .nitro = BottomRight(56, 334, 172, 172),
                             .jump = BottomRight(250, 290, kTrickSize, kTrickSize)});
  return layout;
}

void AddExtraButtons(flow::PlayerMobileControlInput& set) {
  // The row hangs under the controls node rather than in a layout, so it shows with either one and
  // hides with the controls. Four buttons of 92 with three gaps of 16 take 416 of the 480.
  Node& row = Row(set.GetNode(), "Extras", TopRight(40, 150, 480, kExtraSize), 16.f, kAlignRight);
  const auto add = [&row](std::string name, std::string_view symbol, std::string_view key,
                          Rgba color = kWhite) -> Button& {
    // The empty fields leave out caption, keys and cap. The key passed to `add` is only drawn, by
    // KeyCap below, and is not bound here.
    const RideParts parts =
        RideButton(row, std::move(name), Sized(kExtraSize, kExtraSize), {symbol, {}, {}, {}, color});
    if (!key.empty()) KeyCap(parts.face, key, Bottom(0, -30, 42, 42));
    parts.node.Add<KeepClear>();
    Button& button = parts.node.Add<Button>();
    // The symbol, not the face, takes the button's state colours, such as the gold set below for
    // the headlight.
    button.targetGraphic = parts.symbol;
    return button;
  };
  set.skipMission = add("QuitMission", "logout", {}, kDamage);
  set.buttonResetBike = add("ResetBike", "restart_alt", "R");
  set.headLightButton = add("HeadLight", "highlight", "Q");
  set.headLightButton->pressedColor = kGold;
  set.changeCameraButton = add("ChangeCamera", "videocam", "C");
  // Starts hidden within the row. The play scene hands this node to BuildHud.
  set.skipMission->GetNode().SetActive(false);
}

}  // namespace

void ShowWhileRiding(Node& root, Node& controls) {
  // Off at once, before any state arrives, so nothing under `controls` runs too early.
  controls.SetActive(false);
  auto& shown = root.Add<hud::ShownWhileRiding>();
  shown.panel = controls;
  auto& listeners = root.Add<flow::GameStateListeners>();
  // The callbacks hold `shown` by reference; it sits on `root` beside the listeners that call it.
  for (const GameState state : {GameState::Ready, GameState::Play})
    listeners.events.push_back({state, 0.f, [&shown] { shown.Show(); }});
  // A state in neither list, such as Next, leaves the panel as it was.
  for (const GameState state :
       {GameState::Main, GameState::Init, GameState::WaitComplete, GameState::WaitGameOver})
    listeners.events.push_back({state, 0.f, [&shown] { shown.Hide(); }});
}

flow::PlayerMobileControlInput& BuildRidingControls(Node& root) {
  ScreenCanvas(root, kControlsOrder);
  // Placed outside `controls`, so ShowWhileRiding does not switch it off with the buttons.
  Box(root, "OrbitArea", Fill(520, 620, 200, 300)).Add<bike::CameraOrbitInput>();

  Node& safeArea = Box(root, "SafeArea");
  safeArea.Add<foundation::SafeArea>();
  Node& controls = Box(safeArea, "Controls");
  controls.Add<ads::AdsManagerMrecHelper>();  // The rectangle would cover the steering.
  auto& set = controls.Add<flow::PlayerMobileControlInput>();
  // Both layouts are built up front and handed over together, touch first.
  set.UIMobileControllers = {AddTouchLayout(Box(controls, "TouchLayout")),
                             AddTiltLayout(Box(controls, "TiltLayout"))};
  AddExtraButtons(set);
  // The nitro button finds the bike when it is enabled, so the controls wait until there is one.
  ShowWhileRiding(root, controls);
  // The action is read when the guide calls back, not now, as it may be set later or not at all.
  // The callback refers to `set`, so it must not outlive the controls.
  AddJumpGuide(safeArea, controls, [&set] {
    if (set.ragdollAction) set.ragdollAction();
  });
  return set;
}

}  // namespace ks::content
