/*
 * Builds the settings popup and the button that opens it during a ride. Steering and vibration
 * stand in the left column, music and effects in the right, and the graphics tiers in a band below
 * them. The popup's animation ties it together: its onShowStart signal makes the sound and
 * graphics controls read their managers again, and the open, close and resume buttons show or hide
 * it. Changes go straight to the managers through the controls' own signals, so there is no step
 * that applies them.
 */
#include "content/hud/hud_content.h"
#include "content/hud/hud_parts.h"
#include "content/riding/riding_controls.h"
#include "content/screens/shared_screens.h"
#include "device/audio/music_manager.h"
#include "device/audio/sound_manager.h"
#include "device/audio/ui_button_play_music.h"
#include "device/quality/quality_manager.h"
#include "device/vibration_manager.h"
#include "engine/ui/keep_clear.h"
#include "foundation/state/game_state_manager.h"
#include "hud/dashboard/gauges.h"
#include "hud/dashboard/ui_in_game.h"
#include "hud/popups/popup_settings.h"

namespace ks::content::hud_parts {
namespace {

using namespace theme;
using device::MusicManager;
using device::Quality;
using device::QualityManager;
using device::SoundManager;
using device::VibrationManager;

// Two columns take 1320 of the popup's 1520, which leaves 200 for the gap and the margins.
constexpr float kColumnWidth = 660.f;
constexpr float kRowStep = 104.f;
constexpr float kCaptionWidth = 190.f;

// Rows start at 60, 164 and 268 from the column's top; the first 60 clear the heading, which is 44
// high.
At RowAt(int row) { return TopBand(60.f + kRowStep * static_cast<float>(row), kMinTouchSize); }

Node& AddColumn(Node& body, std::string_view heading, const At& at) {
  Node& column = Box(body, std::string(heading), at);
  Plate(column, "Flash", TopLeft(0, 4, 12, 36), kAccent);
  Title(column, "Heading", heading, TopBand(0, 44, 26), {.size = 36, .align = kAlignLeft});
  return column;
}

Node& AddRow(Node& column, std::string_view caption, int row) {
  Node& node = Box(column, fmt::format("{}Row", caption), RowAt(row));
  Label(node, "Caption", caption, Left(0, 0, kCaptionWidth, kMinTouchSize), {.align = kAlignLeft});
  return node;
}

// The slider stops 110 short of the row's right edge. The figure is its child but hangs out into
// that space: 100 wide, with a gap of 10.
Slider& AddPercentSlider(Node& row, std::string name, float min, float max) {
  Slider& slider = SliderBar(row, std::move(name), Fill(kCaptionWidth, 110, 0, 0), min, min, max);
  auto& percent = slider.GetNode().Add<hud::UISliderPercent>();
  percent.slider = slider;
  percent.valueText =
      Number(slider.GetNode(), "Percent", "", Right(-110, 0, 100, 60), {.size = 34, .align = kAlignRight});
  return slider;
}

// The two tabs fill the column exactly: 324 + 12 + 324 = 660.
void AddSteering(Node& column, hud::PopupSettings& popup) {
  Node& schemes = Row(column, "Schemes", RowAt(0), 12.f);
  popup.toggleTouch = Tab(schemes, "SteerByTouch", "BUTTONS", Sized(324, kMinTouchSize), true);
  popup.toggleGyro = Tab(schemes, "SteerByTilt", "TILT", Sized(324, kMinTouchSize));
  Node& row = AddRow(column, "Sensitivity", 1);
  popup.sliderTouch = AddPercentSlider(row, "TouchSensitivity", 2.5f, 25.f);
  // Both sliders fill the same place in one row, so just one of them should be active at a time;
  // the popup gets both, along with the tabs.
  popup.sliderGyro = AddPercentSlider(row, "TiltSensitivity", 2.5f, 25.f);
}

void AddHaptics(Node& column) {
  Toggle& haptics = Switch(column, "Haptics", "Vibration", RowAt(2));
  // Set first, or binding it would buzz.
  haptics.SetOnWithoutNotify(VibrationManager::IsOn() > 0);
  // The manager may not exist yet, and then the switch only shows the stored state.
  if (VibrationManager::instance) VibrationManager::instance->vibrationsToggle = haptics;
  VibrationManager::CheckIsOn();
}

// The managers outlive this screen, so its controls read them each time that it opens.

void AddSound(Node& column, Signal<>& onOpen) {
  Slider& music = AddPercentSlider(AddRow(column, "Music", 0), "MusicVolume", 0.f, 1.f);
  Slider& effects = AddPercentSlider(AddRow(column, "Effects", 1), "SoundVolume", 0.f, 1.f);
  onOpen.Add(music, [&music, &effects] {
    // The range is set before the value, so that the value lands on the manager's own scale.
    // Without a manager the upper end stays as it was, at first 1.
    if (MusicManager::instance) music.maxValue = MusicManager::instance->maxVolume;
    music.SetValue(MusicManager::Volume());
    effects.SetValue(SoundManager::Volume());
  });
  music.onValueChanged.Add([](float volume) {
    // Setting the slider on opening can come back here with the volume that is already in use; the
    // comparison stops that from counting as a choice by the player.
    if (MusicManager::instance && volume != MusicManager::Volume())
      MusicManager::instance->OnVolumeChosen(volume);
  });
  effects.onValueChanged.Add(&SoundManager::SetVolume);

  Button& next = SecondaryButton(AddRow(column, "Radio", 2), "NextTrack", "NEXT TRACK",
                                 Right(0, 0, 400, kMinTouchSize), "skip_next");
  next.GetNode().Add<device::UIButtonPlayMusic>();
}

// Four tabs and their gaps need 4 * 292 + 3 * 12 = 1204, and the caption 190 more, so a wider tab
// or a fifth tier soon outgrows the popup.
void AddQuality(Node& body, Signal<>& onOpen) {
  Node& row = Box(body, "Graphics", TopBand(392, kMinTouchSize));
  Label(row, "Caption", "Graphics", Left(0, 0, kCaptionWidth, kMinTouchSize), {.align = kAlignLeft});
  Node& tiers = Row(row, "Tiers", Fill(kCaptionWidth, 0, 0, 0), 12.f, kAlignRight);
  for (const Quality tier : {Quality::Low, Quality::Normal, Quality::High, Quality::Ultra}) {
    Toggle& tab =
        Tab(tiers, fmt::format("Quality{}", tier), ToUpper(ToText(tier)), Sized(292, kMinTouchSize));
    onOpen.Add(tab, [&tab, tier] {
      // Only the tab of the current tier is switched on; the others do nothing here.
      if (QualityManager::Quality() == tier) tab.SetOn(true);
    });
    tab.onValueChanged.Add([tier](bool isOn) {
      // The tab being left reports a change too, with false. Without this check it would set its
      // own tier again.
      if (isOn) QualityManager::SetQuality(tier);
    });
  }
}

}  // namespace

void AddSettings(Node& popups, Node& area) {
  const PopupParts parts = Popup(popups, "PopupSettings", "SETTINGS", {1520, 770});
  // The animation comes first, because the sound and graphics controls subscribe to its
  // onShowStart below.
  foundation::UIAnim& anim = AddFade(parts.root, foundation::NavigationType::Popup);
  auto& popup = parts.root.Add<hud::PopupSettings>();

  Node& controls = AddColumn(parts.body, "CONTROLS", TopLeft(0, 0, kColumnWidth, 380));
  AddSteering(controls, popup);
  AddHaptics(controls);
  AddSound(AddColumn(parts.body, "SOUND", TopRight(0, 0, kColumnWidth, 380)), anim.onShowStart);
  AddQuality(parts.body, anim.onShowStart);

  parts.root.Add<hud::UIInGame>().levelName =
      Title(parts.body, "PlayerLevel", "", BottomLeft(0, 66, 360, 44), {.size = 34, .color = kGold});
  AddVersionLabel(parts.body, BottomLeft(0, -18, 360, kMinTouchSize));
  popup.garage =
      SecondaryButton(parts.body, "BackToGarage", "GARAGE", BottomRight(460, 0, 380, 108), "home").button;
  Button& resume = AccentButton(parts.body, "Resume", "RIDE ON", BottomRight(0, 0, 424, 108), "play_arrow");
  resume.boundClick.Add(anim, [&anim] { anim.Hide(); });
  AddCloseButton(parts.frame, "CloseSettings", anim);

  // The button stands in the area passed in and not in the popup, so it is there to press while
  // the popup is hidden.
  Button& open = IconButton(area, "OpenSettings", "settings", TopRight(40, 30, 92, 92));
  open.GetNode().Add<KeepClear>();
  open.boundClick.Add(anim, [&anim] { anim.Show(); });
  ShowWhileRiding(area, open.GetNode());
  // It must not stay over the end of a run.
  foundation::GameStateManager::OnGameStateChanged->Add(
      anim, [&anim](foundation::GameState current, auto, const auto&) {
        // Any state other than Play hides the popup, whichever state came before.
        if (current != foundation::GameState::Play) anim.Hide();
      });
}

}  // namespace ks::content::hud_parts
